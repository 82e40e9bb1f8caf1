#pragma once
// Capture of what the sound server's default output plays: a record stream on the monitor
// of the default sink, through libpulse on a main loop thread of its own. It works the
// same on a PulseAudio server and on PipeWire's pulse server.
//
// The server converts to the format asked for, so the packets are always interleaved
// 16-bit signed little-endian samples at that rate and channel count.

#include <QString>

#include <functional>
#include <memory>

class SoundOutputCapture
{
public:
    struct Format
    {
        int rate = 44100;
        int channels = 2;
        int fragmentMs = 30; // how much sound one packet carries at most, about
    };
    // Called on the main loop thread for every packet; the bytes are valid only during
    // the call.
    using PacketHandler = std::function<void(const char *data, int size)>;
    // Called once on the main loop thread when a running capture ends by itself (server
    // gone, sink removed, stream failed), with the cause. Never called after stop().
    using EndHandler = std::function<void(const QString &reason)>;
    // Called on the main loop thread with the server's default sink once the capture
    // records and again whenever the server tells that its defaults changed.
    using SinkHandler = std::function<void(const QString &sinkName)>;

    SoundOutputCapture();
    ~SoundOutputCapture(); // stops
    SoundOutputCapture(const SoundOutputCapture &) = delete;
    SoundOutputCapture &operator=(const SoundOutputCapture &) = delete;

    // Connects (never starting a server), opens the stream and waits at most timeoutMs
    // until it records. False with nothing left running and the cause in *error.
    bool start(const Format &format, PacketHandler onPacket, EndHandler onEnd, int timeoutMs, QString *error,
               SinkHandler onDefaultSink = nullptr);
    // Disconnects, joins the main loop thread and releases everything. Handlers are not
    // called once it returns.
    void stop();
    bool isStarted() const;

    // The server's default sink, asked on the calling thread within timeoutMs. False
    // (and the cause) when no server answers; true with an empty name when it has none.
    static bool defaultSinkName(QString *name, int timeoutMs, QString *error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
