// The waits of UpdateFiles, one setting for the whole process on every platform. Writers on other
// threads may read them while a test sets them.

#include "ballastra/profile/FileStore.h"

#include <atomic>

namespace profile {
namespace {

std::atomic<std::chrono::milliseconds::rep> turnWait{kWriterWait.count()};
std::atomic<std::chrono::milliseconds::rep> busyWait{kBusyWait.count()};

}  // namespace

WriterWaits SetWriterWaits(WriterWaits waits)
{
    return {std::chrono::milliseconds(turnWait.exchange(waits.turn.count())),
            std::chrono::milliseconds(busyWait.exchange(waits.busy.count()))};
}

WriterWaits CurrentWriterWaits()
{
    return {std::chrono::milliseconds(turnWait.load()), std::chrono::milliseconds(busyWait.load())};
}

}  // namespace profile
