/*
 * Builds the pause menu as a popup holding a column of buttons, with the GameMenu component on the
 * popup's root. Presses on the buttons and the close button go straight to GameMenu methods, while
 * the component receives references to the backdrop's press detector, the debug button and the
 * retry cost text.
 */
#include "gamescreen/GameMenu.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/race/RaceParts.h"
#include "toolkit/widgets/OnButtonDown.h"

namespace scenes::race {

GameMenu& AddPauseMenu(Object& canvas) {
    // It has no opening of its own: it is simply switched on.
    const PopupFrame frame =
        Popup(canvas, "gameMenu", Translate("pause_text_headline"), {700, 560}, PopupOpening::kAtOnce);
    auto& menu = frame.root.Add<GameMenu>();
    menu.faderButtonDown = frame.backdrop.Add<OnButtonDown>();
    frame.closeButton.onClick.Add(&menu, &GameMenu::CloseButtonPressed);

    Object& column = Column(frame.content, "buttons", 18, At(0, -26, 540, 400));
    // The handler is generic, so any GameMenu method that onClick accepts can be passed. Three
    // buttons of 110 with two gaps of 18 take 366 of the column's height of 400.
    const auto addButton = [&](std::string name, std::string_view term, std::string_view glyph, Tone tone,
                               auto handler) -> Button& {
        Button& button = popups::GlyphButton(column, std::move(name), term, glyph, tone, At(0, 0, 520, 110));
        button.onClick.Add(&menu, handler);
        return button;
    };
    // Kept in a variable because the fee is attached to this button further down.
    Button& restart =
        addButton("restartButton", "pause_button_restart", "icons/replay", Tone::Gold, &GameMenu::RestartButtonPressed);
    addButton("optionsButton", "pause_button_options", "icons/gear", Tone::Blue, &GameMenu::OptionsButtonPressed);
    addButton("quitButton", "pause_button_quit", "icons/home", Tone::Red, &GameMenu::MainMenuButtonPressed);
    menu.debugCompleteLevelButton = addButton("debugCompleteLevelButton", "pause_button_debugComplete", "icons/flag",
                                              Tone::Cream, &GameMenu::DebugCompleteLevel)
                                        .object();

    menu.retryCostText = popups::AddFee(restart, "retryCostHolder", "retryCostText");
    return menu;
}

}  // namespace scenes::race
