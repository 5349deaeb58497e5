#include "gamescreen/GameMenu.h"
#include "scenes/race/RaceParts.h"
#include "toolkit/widgets/OnButtonDown.h"

namespace scenes::race {

GameMenu& AddPauseMenu(Object& canvas) {
    Object& popup = Group(canvas, "gameMenu");
    popup.SetActive(false);
    auto& menu = popup.Add<GameMenu>();
    const PopupFrame frame = Popup(popup, Translate("pause_text_headline"), {700, 680});
    menu.faderButtonDown = frame.backdrop.Add<OnButtonDown>();
    frame.closeButton.onClick.Add(&menu, &GameMenu::CloseButtonPressed);

    Object& column = Column(frame.content, "buttons", 18, At(0, -26, 540, 520));
    const auto addButton = [&](std::string name, std::string_view term, Tone tone, auto handler) -> Button& {
        Button& button = TextButton(column, std::move(name), Translate(term), tone, At(0, 0, 520, 110));
        button.onClick.Add(&menu, handler);
        return button;
    };
    addButton("resumeButton", "pause_button_resume", Tone::Green, &GameMenu::CloseButtonPressed);
    Button& restart = addButton("restartButton", "pause_button_restart", Tone::Gold, &GameMenu::RestartButtonPressed);
    addButton("optionsButton", "pause_button_options", Tone::Blue, &GameMenu::OptionsButtonPressed);
    addButton("quitButton", "pause_button_quit", Tone::Red, &GameMenu::MainMenuButtonPressed);
    menu.debugCompleteLevelButton =
        addButton("debugCompleteLevelButton", "pause_button_debugComplete", Tone::Cream, &GameMenu::DebugCompleteLevel)
            .object();

    Put(LabelOf(restart).object(), At(-80, 4, 200, 70));
    Picture(restart.object(), "coin", "items/coin", At(60, 4, 54, 54));
    menu.retryCostText = Label(restart.object(), "retryCostText", "", theme::Headline(44), At(140, 4, 100, 70));
    return menu;
}

}  // namespace scenes::race
