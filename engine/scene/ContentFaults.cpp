/*
 * Turns a fault into one line of text and keeps faults in the order they arrive.
 */
#include "engine/scene/ContentFaults.h"

#include "engine/core/Log.h"

namespace vorn {

std::string ContentFault::Describe() const {
    std::string text = file.empty() ? std::string("content") : file;
    if (!objectPath.empty()) text += ": object '" + objectPath + "'";
    if (!component.empty()) text += (objectPath.empty() ? ": class '" : ", component '") + component + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    text += ": " + message;
    return text;
}

void ContentFaults::Add(ContentFault fault) {
    // Logged first, because the move below leaves the fault's strings unspecified.
    if (m_LogEach) Log::Error(fault.Describe());
    m_Faults.push_back(std::move(fault));
}

}  // namespace vorn
