#include "scenes/PopupTemplates.h"

#include "home/popups/PopupSettings.h"
#include "scenes/features/DailyPopupTemplate.h"
#include "scenes/kit.h"
#include "scenes/popups/DownloadLevelTemplate.h"
#include "scenes/popups/DropBoxTemplate.h"
#include "scenes/popups/LTRoomTemplate.h"
#include "scenes/popups/LoseTemplate.h"
#include "scenes/popups/MoreHintTemplate.h"
#include "scenes/popups/NoInternetTemplate.h"
#include "scenes/popups/PremiumTemplate.h"
#include "scenes/popups/ReviveTemplate.h"
#include "scenes/popups/TicketTemplate.h"
#include "scenes/popups/WinTemplate.h"

namespace {

// For a popup that has no content yet: its title and a way out.
template <class T>
Prefab<T> EmptyPopup(std::string title) {
    return {title, [title](Transform* parent) -> T& {
                const PopupFrame frame = Kit::AddPopupFrame(parent, {.Name = title, .Title = title});
                T& popup = frame.AddPopup<T>();
                frame.AddCloseButton().OnClick().Bind({&popup, &T::Close});
                return popup;
            }};
}

}  // namespace

PopupsContainer PopupTemplates() {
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
        EmptyPopup<PopupSettings>("Settings"),
        DailyPopupTemplate(),
    }};
}
