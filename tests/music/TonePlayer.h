#pragma once
// A tone played into a sink the way a music player would, through a playback stream of
// its own, for timing how soon the keys follow the sound.

#include "MusicTestSupport.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace MusicTest {

// Plays silence or the tone into the sink through a low-latency stream of its own, 10 ms
// at a time, as fast as the server takes it (so nothing queues up on the way), and notes
// when the first tone sample was handed to the server. The stream is connected and
// playing before any onset is timed.
class TonePlayer
{
public:
    using Clock = std::chrono::steady_clock;

    explicit TonePlayer(const QString &sink)
    {
        const pa_sample_spec sampleFormat {PA_SAMPLE_S16LE, 44100, 2};
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(20000, &sampleFormat) /* 20 ms */);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        const QByteArray device = sink.toUtf8();
        int error = 0;
        m_stream = pa_simple_new(nullptr, "music tone", PA_STREAM_PLAYBACK, device.constData(), "tone", &sampleFormat,
                                 nullptr, &attr, &error);
        if (!m_stream) {
            std::printf("no playback stream into %s: %s\n", device.constData(), pa_strerror(error));
            return;
        }
        m_thread = std::thread([this] { play(); });
    }
    ~TonePlayer()
    {
        m_bQuit = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(m_stream);
    }
    bool isPlaying() const { return m_stream != nullptr; }
    void setTone(bool on) { m_bTone = on; }
    void resetOnset() { m_toneAt = 0; }
    // When the first tone sample since resetOnset() was written, or nothing yet.
    bool toneWritten(Clock::time_point *at) const
    {
        const Clock::rep ticks = m_toneAt;
        if (ticks == 0)
            return false;
        *at = Clock::time_point(Clock::duration(ticks));
        return true;
    }

private:
    void play()
    {
        const int n = 441;
        qint64 frames = 0;
        while (!m_bQuit) {
            const bool tone = m_bTone;
            const QByteArray chunk = MusicTest::sine(MusicTest::binFrequency(37), tone ? 0.5 : 0.0, n, frames);
            int error = 0;
            // Returns once the server has room for the chunk and has been sent it.
            if (pa_simple_write(m_stream, chunk.constData(), size_t(chunk.size()), &error) < 0)
                return;
            if (tone && m_toneAt == 0)
                m_toneAt = Clock::now().time_since_epoch().count();
            frames += n;
        }
    }
    pa_simple *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_bQuit {false};
    std::atomic<bool> m_bTone {false};
    std::atomic<Clock::rep> m_toneAt {0}; // steady clock ticks, 0 for none
};

} // namespace MusicTest
