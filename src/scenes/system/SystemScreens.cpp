/*
 * Gives the platform layer its dialogs and lists by installing two callbacks. Each request creates
 * a new canvas under the scene root, and BeginScreen gives it a SystemScreen component before the
 * visible parts are added. That component then runs the countdown, guards the accept button and
 * watches the back key. Buttons and back key all end in Close, which removes the canvas and
 * reports the answer to the requester if there is a callback.
 */
#include "platform/SystemScreens.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "scenes/meta/Pieces.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/system/System.h"
#include "toolkit/widgets/InputCapture.h"

namespace scenes {
namespace {

using Screens = platform::SystemScreens;

// Runs one of the platform's screens in real time until the player answers it.
class SystemScreen : public engine::Component {
public:
    explicit SystemScreen(Screens::Dialog dialog) : dialog(std::move(dialog)) {}

    // A copy of its own, because Update counts its countdown down while the request itself is
    // const.
    Screens::Dialog dialog;
    // Stays empty for lists and for dialogs without an accept text; Update then leaves the button
    // alone.
    Ref<Button> acceptButton;
    // Set only when the dialog asks for input; otherwise the answer carries an empty text.
    Ref<InputField> nameField;

    void Close(bool accepted) {
        // Collected first, while the input field still exists. The second value tells whether the
        // countdown had run out, and is also true for a dialog that had none.
        const Screens::Answer answer{accepted, dialog.countdown <= 0, nameField ? nameField->text() : ""};
        SetActive(false);
        // The next line still reads the dialog member, so this relies on the object outliving the
        // call.
        object().Destroy();
        // Called last, when this screen is already off, so the callback may open another dialog.
        if (dialog.onClose) dialog.onClose(answer);
    }

    void Update() override {
        // Runs on below zero without harm, since the code tests just whether time is left.
        dialog.countdown -= Time::kStep;
        if (acceptButton) {
            const bool waiting = dialog.countdown > 0;
            // The countdown must stay readable, so it stands on a plain pill instead of a dimmed button.
            acceptButton->object().Get<Image>().sprite = Sprite::Named(waiting ? "ui/pill" : "ui/button_green");
            // With an input field the button also stays locked while the text is empty.
            acceptButton->SetInteractable(!waiting && (!nameField || !nameField->text().empty()));
            // Rounded up, so 2.4 seconds left reads "3" and the number never shows 0 before the
            // accept text returns.
            LabelOf(acceptButton).SetText(waiting ? std::to_string(int(std::ceil(dialog.countdown))) : dialog.accept);
        }
        // On the release, so that the game never sees the key held.
        backIsOurs_ = backIsOurs_ || Input::backWentDown(Input::Reader::System);
        // The press must have begun while this screen was up, so a key already held when it opened
        // does not close it. Back answers with a refusal even where there is no cancel button.
        if (backIsOurs_ && Input::backWentUp()) Close(false);
    }

private:
    bool backIsOurs_ = false;
};

// The common start of dialogs and lists. The canvas survives a scene change, so an open question
// is not lost, and its order lies above the consent and permission layers.
SystemScreen& BeginScreen(Object& canvas, std::string name, Screens::Dialog dialog) {
    canvas.SetName(std::move(name));
    canvas.KeepAcrossScenes();
    canvas.Add<Canvas>(theme::order::kSystem);
    canvas.Add<InputCapture>();
    return canvas.Add<SystemScreen>(std::move(dialog));
}

void BuildDialog(Object& canvas, const Screens::Dialog& dialog) {
    SystemScreen& screen = BeginScreen(canvas, "systemDialog", dialog);
    if (dialog.fullScreen) {
        Panel(canvas, "cover", "ui/white", Fill()).color = theme::kBlue;
        Sunburst(canvas, "rays", At(0, 0, 2800, 2800));
    }
    // A product's picture takes precedence over a picture named directly.
    const std::string picture = dialog.product.empty() ? dialog.picture : meta::PictureOf(dialog.product);
    // The window grows with its content: 500 for plain text, 820 with a picture, 940 with a
    // picture and an input field.
    const float extra = (picture.empty() ? 0.0f : 320.0f) + (dialog.input ? 120.0f : 0.0f);
    const PopupFrame frame = Popup(canvas, "window", dialog.title, {1000, 500 + extra}, PopupOpening::kAtOnce);
    frame.root.SetActive(true);
    frame.closeButton.SetActive(false);

    Object& body = Column(frame.content, "body", 20, At(0, 46, 860, 0));
    if (!picture.empty()) popups::Showcase(body, picture, At(0, 0, 890, 340));
    Label(body, "message", dialog.message, theme::Body(38), At(0, 0, 860, 170));
    if (dialog.input) {
        screen.nameField = Field(body, "nameField", At(0, 0, 640, 96));
        // The input is optional, and its value is the text the field starts with.
        screen.nameField->SetText(*dialog.input);
        screen.nameField->Focus();
    }

    Object& buttons = Row(frame.content, "buttons", 40, At(anchor::kBottom, 0, 108));
    if (!dialog.cancel.empty()) {
        // Capturing the screen by reference holds because the button lives under the canvas that
        // carries it.
        TextButton(buttons, "cancelButton", dialog.cancel, Tone::Cream, At(0, 0, 380, 108)).onClick.Add([&screen] {
            screen.Close(false);
        });
    }
    if (!dialog.accept.empty()) {
        screen.acceptButton = TextButton(buttons, "acceptButton", dialog.accept, Tone::Green, At(0, 0, 380, 108));
        screen.acceptButton->onClick.Add([&screen] { screen.Close(true); });
        // During a countdown Update changes the sprite itself, so the button's own disabled look
        // is turned off; without one it may show that an empty name blocks it.
        screen.acceptButton->showsDisabled = dialog.countdown <= 0;
        screen.acceptButton->SetInteractable(dialog.countdown <= 0);
    }
}

// Expects a share from 0 to 1; std::lerp would carry a larger one beyond the track.
void AddProgress(Object& tile, float share) {
    constexpr float kWidth = 170, kHeight = 36;
    Object& track = Panel(tile, "track", "ui/bar_track", At(anchor::kRight, -114, -22, kWidth, kHeight)).object();
    if (share <= 0) return;
    // Even a tiny share gets a bar 36 wide, longer than it is high. A half gives 100, and a full
    // share gives 164, which leaves 3 units free at either end of the track.
    const float width = std::lerp(kHeight, kWidth - 6, share);
    Panel(track, "fill", "ui/bar_fill", At(anchor::kLeft, 3 + width / 2, 0, width, kHeight - 6));
}

void AddRow(Object& list, const Screens::List::Row& row) {
    Object& tile = Panel(list, "row", row.achieved ? "ui/tile_gold" : "ui/tile", At(0, 0, 1080, 132)).object();
    tile.cullMargin = 0;
    Image& picture = Picture(tile, "picture", row.picture, At(anchor::kLeft, 80, 2, 100, 100));
    if (!row.achieved) {
        picture.color.a = 0.4f;
        Picture(tile, "lock", "items/lock", At(anchor::kLeft, 110, -22, 52, 52));
        AddProgress(tile, row.progress);
    }
    Label(tile, "title", row.title, theme::Headline(36, theme::kGreen, theme::Align::Left), At(-20, 26, 730, 48));
    Label(tile, "detail", row.detail, theme::Body(28, theme::kInk, theme::Align::Left), At(-20, -20, 730, 40));
    // Centred on a finished row, but raised on an unfinished one to make room for the progress bar
    // below.
    Label(tile, "value", row.value, theme::Headline(36), At(anchor::kRight, -114, row.achieved ? 2 : 24, 160, 50));
}

void BuildList(Object& canvas, const Screens::List& list) {
    constexpr float kRowPitch = 140, kMargins = 150, kTallest = 900;
    // An empty dialog has no callback and no accept button, so closing a list reports to nobody.
    SystemScreen& screen = BeginScreen(canvas, "systemList", {});
    // Three rows give 3 * 140 + 150 = 570. From six rows on, 990 is cut to 900 and the rest is
    // reached by scrolling.
    const float height = std::min(float(list.rows.size()) * kRowPitch + kMargins, kTallest);
    const PopupFrame frame = Popup(canvas, "window", list.title, {1200, height}, PopupOpening::kAtOnce);
    frame.root.SetActive(true);
    frame.closeButton.onClick.Add([&screen] { screen.Close(false); });

    ScrollView& view = VerticalScroller(frame.content, "rows", 0, At(0, -30, 1100, height - kMargins));
    // The gap of 8 and the row height of 132 in AddRow make up kRowPitch; change them together.
    view.content->Add<engine::LayoutGroup>(engine::LayoutGroup::Kind::Column, Vec2{0, 8}).fitsContent = true;
    for (const Screens::List::Row& row : list.rows) AddRow(view.content, row);
}

}  // namespace

void InstallSystemScreens() {
    Screens::showDialog = [](const Screens::Dialog& dialog) {
        // The inner function holds the request by reference, so Instantiate has to run it before
        // returning.
        Instantiate([&](Object& canvas) { BuildDialog(canvas, dialog); }, Scene::root());
    };
    Screens::showList = [](const Screens::List& list) {
        Instantiate([&](Object& canvas) { BuildList(canvas, list); }, Scene::root());
    };
}

}  // namespace scenes
