#include "SoundOutputCapture.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {

const char *const ClientName = "ZeblinKeyboard";
const char *const StreamName = "Music mode";
const char *const DefaultMonitor = "@DEFAULT_MONITOR@";

QString contextError(const pa_context *context)
{
    return QString::fromUtf8(pa_strerror(pa_context_errno(context)));
}

} // namespace

struct SoundOutputCapture::Impl
{
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    pa_time_event *deadline = nullptr;
    PacketHandler onPacket;
    EndHandler onEnd;
    SinkHandler onDefaultSink;
    // The fields below are read and written with the loop's lock held.
    bool recording = false;
    bool ended = false;
    bool timedOut = false;

    void reportEnd(const QString &reason)
    {
        if (!recording || ended)
            return;
        ended = true;
        if (onEnd)
            onEnd(reason);
    }

    static void contextState(pa_context *c, void *userdata)
    {
        auto *self = static_cast<Impl *>(userdata);
        const pa_context_state_t state = pa_context_get_state(c);
        if (!PA_CONTEXT_IS_GOOD(state))
            self->reportEnd(contextError(c));
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    static void streamState(pa_stream *s, void *userdata)
    {
        auto *self = static_cast<Impl *>(userdata);
        const pa_stream_state_t state = pa_stream_get_state(s);
        if (!PA_STREAM_IS_GOOD(state)) {
            const int error = pa_context_errno(pa_stream_get_context(s));
            self->reportEnd(error ? QString::fromUtf8(pa_strerror(error)) : QStringLiteral("the stream was closed"));
        }
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    static void streamRead(pa_stream *s, size_t, void *userdata)
    {
        auto *self = static_cast<Impl *>(userdata);
        // Peeked until nothing is left: each call into the library costs a system call
        // (its fork check), so the readable size is not asked for besides.
        for (;;) {
            const void *data = nullptr;
            size_t size = 0;
            if (pa_stream_peek(s, &data, &size) < 0 || size == 0)
                return;
            // A hole (no data) is dropped without a packet.
            if (data && self->onPacket && self->recording)
                self->onPacket(static_cast<const char *>(data), int(size));
            pa_stream_drop(s);
        }
    }

    static void serverInfoAnswer(pa_context *, const pa_server_info *info, void *userdata)
    {
        auto *self = static_cast<Impl *>(userdata);
        if (self->recording && info && info->default_sink_name && self->onDefaultSink)
            self->onDefaultSink(QString::fromUtf8(info->default_sink_name));
    }

    // With the lock held.
    void askDefaultSink()
    {
        if (pa_operation *operation = pa_context_get_server_info(context, &Impl::serverInfoAnswer, this))
            pa_operation_unref(operation);
    }

    static void serverEvent(pa_context *, pa_subscription_event_type_t type, uint32_t, void *userdata)
    {
        auto *self = static_cast<Impl *>(userdata);
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER && self->recording)
            self->askDefaultSink();
    }

    static void deadlinePassed(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *userdata)
    {
        auto *self = static_cast<Impl *>(userdata);
        self->timedOut = true;
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    // With the lock held.
    void dropDeadline()
    {
        if (deadline) {
            pa_threaded_mainloop_get_api(loop)->time_free(deadline);
            deadline = nullptr;
        }
    }

    // Everything back to nothing; called without the lock.
    void release()
    {
        if (loop) {
            pa_threaded_mainloop_lock(loop);
            recording = false;
            dropDeadline();
            if (stream) {
                pa_stream_set_state_callback(stream, nullptr, nullptr);
                pa_stream_set_read_callback(stream, nullptr, nullptr);
                if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
                    pa_stream_disconnect(stream);
                pa_stream_unref(stream);
                stream = nullptr;
            }
            if (context) {
                pa_context_set_state_callback(context, nullptr, nullptr);
                pa_context_set_subscribe_callback(context, nullptr, nullptr);
                pa_context_disconnect(context);
            }
            pa_threaded_mainloop_unlock(loop);
            pa_threaded_mainloop_stop(loop);
        }
        if (context) {
            pa_context_unref(context);
            context = nullptr;
        }
        if (loop) {
            pa_threaded_mainloop_free(loop);
            loop = nullptr;
        }
        onPacket = nullptr;
        onEnd = nullptr;
        onDefaultSink = nullptr;
        ended = false;
        timedOut = false;
    }
};

SoundOutputCapture::SoundOutputCapture() : d(new Impl) {}

SoundOutputCapture::~SoundOutputCapture() { stop(); }

bool SoundOutputCapture::isStarted() const { return d->loop != nullptr; }

void SoundOutputCapture::stop() { d->release(); }

bool SoundOutputCapture::start(const Format &format, PacketHandler onPacket, EndHandler onEnd, int timeoutMs,
                               QString *error, SinkHandler onDefaultSink)
{
    stop();
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        d->release();
        return false;
    };

    d->loop = pa_threaded_mainloop_new();
    if (!d->loop)
        return fail(QStringLiteral("no main loop"));
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(d->loop);
    d->context = pa_context_new(api, ClientName);
    if (!d->context)
        return fail(QStringLiteral("no context"));
    d->onPacket = std::move(onPacket);
    d->onEnd = std::move(onEnd);
    d->onDefaultSink = std::move(onDefaultSink);
    pa_context_set_state_callback(d->context, &Impl::contextState, d.get());
    if (pa_context_connect(d->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return fail(contextError(d->context));

    pa_threaded_mainloop_lock(d->loop);
    if (pa_threaded_mainloop_start(d->loop) < 0) {
        pa_threaded_mainloop_unlock(d->loop);
        return fail(QStringLiteral("no main loop thread"));
    }
    d->deadline = pa_context_rttime_new(d->context, pa_rtclock_now() + pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC,
                                        &Impl::deadlinePassed, d.get());
    auto unlockAndFail = [&](const QString &why) {
        pa_threaded_mainloop_unlock(d->loop);
        return fail(why);
    };
    const QString noAnswer = QStringLiteral("no answer from the sound server within %1 ms").arg(timeoutMs);

    pa_context_state_t cs;
    while ((cs = pa_context_get_state(d->context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(cs) && !d->timedOut)
        pa_threaded_mainloop_wait(d->loop);
    if (cs != PA_CONTEXT_READY)
        return unlockAndFail(PA_CONTEXT_IS_GOOD(cs) ? noAnswer : contextError(d->context));

    pa_sample_spec sampleFormat;
    sampleFormat.format = PA_SAMPLE_S16LE;
    sampleFormat.rate = uint32_t(format.rate);
    sampleFormat.channels = uint8_t(format.channels);
    if (!pa_sample_spec_valid(&sampleFormat))
        return unlockAndFail(QStringLiteral("invalid sample format"));
    d->stream = pa_stream_new(d->context, StreamName, &sampleFormat, nullptr);
    if (!d->stream)
        return unlockAndFail(contextError(d->context));
    pa_stream_set_state_callback(d->stream, &Impl::streamState, d.get());
    pa_stream_set_read_callback(d->stream, &Impl::streamRead, d.get());
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(pa_usec_to_bytes(pa_usec_t(format.fragmentMs) * PA_USEC_PER_MSEC, &sampleFormat));
    if (pa_stream_connect_record(d->stream, DefaultMonitor, &attr, PA_STREAM_ADJUST_LATENCY) < 0)
        return unlockAndFail(contextError(d->context));

    pa_stream_state_t ss;
    while ((ss = pa_stream_get_state(d->stream)) != PA_STREAM_READY && PA_STREAM_IS_GOOD(ss) && !d->timedOut
           && PA_CONTEXT_IS_GOOD(pa_context_get_state(d->context)))
        pa_threaded_mainloop_wait(d->loop);
    if (ss != PA_STREAM_READY)
        return unlockAndFail(d->timedOut && PA_STREAM_IS_GOOD(ss) ? noAnswer : contextError(d->context));

    d->dropDeadline();
    d->recording = true;
    if (d->onDefaultSink) {
        // The server tells of a new default sink itself; nothing polls it.
        pa_context_set_subscribe_callback(d->context, &Impl::serverEvent, d.get());
        if (pa_operation *operation = pa_context_subscribe(d->context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
            pa_operation_unref(operation);
        d->askDefaultSink();
    }
    pa_threaded_mainloop_unlock(d->loop);
    return true;
}

namespace {

struct SinkQuery
{
    QString name;
    bool answered = false;
};

void serverInfo(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *query = static_cast<SinkQuery *>(userdata);
    if (info && info->default_sink_name)
        query->name = QString::fromUtf8(info->default_sink_name);
    query->answered = true;
}

} // namespace

bool SoundOutputCapture::defaultSinkName(QString *name, int timeoutMs, QString *error)
{
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop) {
        if (error)
            *error = QStringLiteral("no main loop");
        return false;
    }
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), ClientName);
    SinkQuery query;
    QString why;
    pa_operation *operation = nullptr;
    if (!context) {
        why = QStringLiteral("no context");
    } else if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        why = contextError(context);
    } else {
        const pa_usec_t end = pa_rtclock_now() + pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC;
        while (!query.answered) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state)) {
                why = contextError(context);
                break;
            }
            if (state == PA_CONTEXT_READY && !operation)
                operation = pa_context_get_server_info(context, &serverInfo, &query);
            const pa_usec_t now = pa_rtclock_now();
            if (now >= end) {
                why = QStringLiteral("no answer from the sound server within %1 ms").arg(timeoutMs);
                break;
            }
            if (pa_mainloop_prepare(loop, int(end - now)) < 0 || pa_mainloop_poll(loop) < 0
                || pa_mainloop_dispatch(loop) < 0) {
                why = QStringLiteral("the main loop failed");
                break;
            }
        }
    }
    if (operation) {
        pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    if (!query.answered) {
        if (error)
            *error = why;
        return false;
    }
    if (name)
        *name = query.name;
    return true;
}
