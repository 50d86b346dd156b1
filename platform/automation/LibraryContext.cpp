#include "platform/automation/LibraryContext.h"

namespace quillo {

namespace {
std::atomic<quint64> nextId{1};

// Per thread: context id -> that context's slots. Ids are never reused, so a
// context created at the address of a destroyed one never sees its state.
std::unordered_map<quint64, std::unordered_map<std::type_index, std::shared_ptr<void>>>& perThread()
{
    thread_local std::unordered_map<quint64, std::unordered_map<std::type_index, std::shared_ptr<void>>> map;
    return map;
}
}  // namespace

LibraryContext::LibraryContext(QString libraryName) : name_(std::move(libraryName)), id_(nextId++) {}

LibraryContext::~LibraryContext() { perThread().erase(id_); }

LibraryContext::Slots& LibraryContext::threadSlots() { return perThread()[id_]; }

}  // namespace quillo
