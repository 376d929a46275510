#include "platform/ads/TestAdverts.h"

#include "platform/ads/AdServer.h"
#include "platform/ads/TestAdvertCard.h"

namespace TestAdverts {

AdScript& Script() { return RunState<AdServer>().script; }

const std::vector<std::string>& Calls() { return RunState<AdServer>().calls; }

bool IsOnScreen() { return static_cast<bool>(RunState<AdServer>().card); }

void Close() {
    if (IsOnScreen()) RunState<AdServer>().card->Close();
}

}  // namespace TestAdverts
