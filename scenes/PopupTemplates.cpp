/*
 * Gathers the popups' templates into one container, which BuildManagers passes to AddUIManager.
 */
#include "scenes/PopupTemplates.h"

#include "scenes/features/DailyPopupTemplate.h"
#include "scenes/kit.h"
#include "scenes/popups/DailyLoginTemplate.h"
#include "scenes/popups/DownloadLevelTemplate.h"
#include "scenes/popups/DropBoxTemplate.h"
#include "scenes/popups/LTRoomTemplate.h"
#include "scenes/popups/LoseTemplate.h"
#include "scenes/popups/MoreHintTemplate.h"
#include "scenes/popups/NoInternetTemplate.h"
#include "scenes/popups/PremiumTemplate.h"
#include "scenes/popups/ProfileTemplate.h"
#include "scenes/popups/ReviewTemplate.h"
#include "scenes/popups/ReviveTemplate.h"
#include "scenes/popups/SettingsTemplate.h"
#include "scenes/popups/SpinTemplate.h"
#include "scenes/popups/TicketTemplate.h"
#include "scenes/popups/WinTemplate.h"

PopupsContainer PopupTemplates() {
    // The outer braces make the container and the inner ones its list. Each function is called
    // once, when the container is built. A new popup needs its template function included above
    // and called here, or the UI manager does not receive it by this route.
    return {{
        NoInternetTemplate(),
        DownloadLevelTemplate(),
        TicketTemplate(),
        PremiumTemplate(),
        WinTemplate(),
        ReviveTemplate(),
        LoseTemplate(),
        MoreHintTemplate(),
        DropBoxTemplate(),
        LTRoomTemplate(),
        SettingsTemplate(),
        ReviewTemplate(),
        DailyPopupTemplate(),
        SpinTemplate(),
        DailyLoginTemplate(),
        ProfileTemplate(),
    }};
}
