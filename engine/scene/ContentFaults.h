#pragma once
// Faults found in content: a missing file, an unknown component or field, a value of the wrong
// type, a dangling reference. Each names the file, the object path and the field, so a
// designer can go straight to it. Loading carries on past a fault, so one pass finds them all.
#include <string>
#include <vector>

namespace vorn {

struct ContentFault {
    std::string file;        // content path
    std::string objectPath;  // "Spawner/Muzzle"; empty outside object trees
    std::string component;   // component or data-asset class; may be empty
    std::string field;       // "zombieSpawnCommands[2].zombie"; may be empty
    std::string message;

    // "scenes/Demo.json: object 'Spawner', component 'Demo::DrifterSpawner', field 'palette': ..."
    std::string Describe() const;
};

class ContentFaults {
public:
    // Logging faults go to the error log as they arrive (a running game); collecting ones only
    // keep them (the content check, tests).
    explicit ContentFaults(bool logEach) : m_LogEach(logEach) {}
    void Add(ContentFault fault);
    const std::vector<ContentFault>& All() const { return m_Faults; }
    size_t Count() const { return m_Faults.size(); }
    bool Empty() const { return m_Faults.empty(); }

private:
    bool m_LogEach;
    std::vector<ContentFault> m_Faults;
};

}  // namespace vorn
