#pragma once

// Whether the device has a network. A desktop gives no such notice, so it is true until set otherwise.
namespace Reachability {

bool IsReachable();
void SetReachable(bool isReachable);

}  // namespace Reachability
