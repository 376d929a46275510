/*
 * Writes the network-check record to the info log as JSON.
 */
#include "shell/CheckInternetConf.h"

#include "platform/log.h"
#include "platform/records.h"

void CheckInternetConf::SerializeString() const { Log::Info(Records::ToJson(*this)); }
