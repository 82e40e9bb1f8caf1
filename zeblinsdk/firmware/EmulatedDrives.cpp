// The registry of drives of keyboards in disk mode (EmulatedDrives.h).
#include "firmware/EmulatedDrives.h"

#include <array>
#include <mutex>

namespace ZeblinDrives {
namespace {

std::mutex g_mutex;
std::array<std::shared_ptr<Drive>, 26> g_drives;

} // namespace

char attach(const std::shared_ptr<Drive> &drive)
{
    std::lock_guard<std::mutex> l(g_mutex);
    for (size_t i = 0; i < g_drives.size(); ++i) {
        if (!g_drives[i]) {
            g_drives[i] = drive;
            return char('A' + i);
        }
    }
    return 0;
}

void detach(const std::shared_ptr<Drive> &drive)
{
    std::lock_guard<std::mutex> l(g_mutex);
    for (std::shared_ptr<Drive> &d : g_drives) {
        if (d == drive)
            d.reset();
    }
}

void detachAll()
{
    std::lock_guard<std::mutex> l(g_mutex);
    for (std::shared_ptr<Drive> &d : g_drives)
        d.reset();
}

std::shared_ptr<Drive> driveAt(int letter)
{
    std::lock_guard<std::mutex> l(g_mutex);
    if (letter < 'A' || letter > 'Z')
        return nullptr;
    return g_drives[size_t(letter - 'A')];
}

} // namespace ZeblinDrives
