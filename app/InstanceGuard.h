#pragma once
// Names of the single-instance guard: the shared-memory key and the local socket. Both
// are per user (the user id is appended) and can be kept apart further with the
// environment variable ZEBLIN_INSTANCE_SUFFIX (tests run several copies side by side).
// The key is a segment of our own (platform/InstanceSegment): a segment of another
// program or user under the same System V key is never taken for a running copy.

#include <QString>

class InstanceSegment;

namespace InstanceGuard {

// The program's instance key.
inline QString baseKey() { return QStringLiteral("WakxartGajojamS5.8_7.3.1.6"); }

// baseKey() + "_" + uid + suffix.
QString sharedMemoryKey();
// The executable's file name + "_" + uid + suffix.
QString localServerName(const QString &executableFileName);

// Takes the key: creates our segment. False when one of ours exists (or none can be made).
bool takeKey(InstanceSegment &segment);
// A segment whose owner died (kill -9 leaves SysV segments behind) is cleared and the
// key taken again. False when a live process still holds the segment.
bool recoverStaleKey(InstanceSegment &segment);

} // namespace InstanceGuard
