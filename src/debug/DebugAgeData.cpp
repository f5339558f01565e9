/*
 * Spells the received boolean out as one log line.
 */
#include "debug/DebugAgeData.h"

#include "host/os/Log.h"

namespace mochi {

void DebugAgeData::AgeGateReciver(bool v) {
  host::Log(std::string("Age Gate result: ") + (v ? "True" : "False"));
}

}  // namespace mochi
