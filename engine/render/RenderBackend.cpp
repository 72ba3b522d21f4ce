/*
 * Numbers backends from 1 through an atomic counter, so 0 matches none.
 */
#include "engine/render/RenderBackend.h"

#include <atomic>

namespace vorn {

namespace {
std::atomic<uint64_t> s_NextSerial{1};
}  // namespace

RenderBackend::RenderBackend() : m_Serial(s_NextSerial++) {}

}  // namespace vorn
