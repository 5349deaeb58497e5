/*
 * Turns one line of text into one act on the Driver and one line of JSON. Answer takes the first
 * word as the command's name, looks it up among the questions and then the actions, and hands the
 * handler the remaining words. Handlers report trouble by throwing, which Answer turns into an
 * object with an "error" text, so a bad line gets an answer like a good one.
 */
#include "drive/Commands.h"

#include <cmath>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/TableView.h"
#include "engine/settings/Settings.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "platform/desktop/DesktopDevice.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 86400;
// A hundred years of 365 days, in seconds; the clock may be moved this far either way.
constexpr double kFarthestClockMove = 100 * 365.0 * 86400;
constexpr double kFarthestPoint = 1e6;

// The words after a command's name. A command reads them all before it acts, so that a bad line changes nothing.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string Word(const std::string& what) {
        std::string word;
        if (!(words_ >> word)) throw std::invalid_argument("missing " + what);
        return word;
    }

    double Number(const std::string& what, double low, double high) {
        const std::string word = Word(what);
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12px" leaves end on the p and is
        // refused. The range test is written as a negation because strtod also reads "nan", for
        // which both comparisons are false.
        if (*end != 0 || !(number >= low && number <= high)) throw std::invalid_argument("bad " + what + ": " + word);
        return number;
    }

    int Integer(const std::string& what) {
        const std::string word = Word(what);
        if (const std::optional<int> number = engine::ParseInt(word)) return *number;
        throw std::invalid_argument("bad " + what + ": " + word);
    }

    Vec2 Point() {
        // Braces evaluate their parts from left to right, so X is read before Y. Arguments in
        // parentheses would not promise that order.
        return {float(Number("X", -kFarthestPoint, kFarthestPoint)),
                float(Number("Y", -kFarthestPoint, kFarthestPoint))};
    }
    float Duration() { return float(Number("SECONDS", 0, kLongestWait)); }

    std::string Rest(const std::string& what) {
        std::string rest;
        // Skipping the leading blanks first means that a line with nothing but blanks left fails
        // here as missing. What is read therefore starts with a visible character, and the
        // trimming below cannot empty it. Blanks inside the text are kept.
        if (!std::getline(words_ >> std::ws, rest)) throw std::invalid_argument("missing " + what);
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    // Passes on the value that was read last, once it is sure that nothing follows it.
    template <class T>
    T Last(T value) {
        End();
        return value;
    }

    void End() {
        if (std::string word; words_ >> word) throw std::invalid_argument("unexpected " + word);
    }

private:
    std::istringstream words_;
};

Json DescribeScreen(Driver& driver) {
    // Asking for the controls starts the game if need be, so it comes before the scene's name and
    // the error count are read. Points are cut to whole pixels: 12.9 becomes 12.
    Json controls = Json::array();
    for (const auto& [path, point] : driver.Controls())
        controls.push_back({{"path", path}, {"x", int(point.x)}, {"y", int(point.y)}});
    return {{"scene", Scene::activeName()},
            {"controls", controls},
            {"texts", driver.Texts()},
            {"errors", Log::errorCount()}};
}

Json DescribePile(const std::vector<TableView::CardView>& pile) {
    // Made an array explicitly, so that an empty pile is written as [] and not as null.
    Json cards = Json::array();
    for (const TableView::CardView& card : pile) {
        cards.push_back({{"x", int(card.point.x)},
                         {"y", int(card.point.y)},
                         {"value", card.value},
                         {"suit", card.suit},
                         {"type", NameOf(card.type)},
                         {"onTop", card.onTop},
                         {"faceUp", card.faceUp}});
    }
    return cards;
}

Json ReadSetting(const std::string& key) {
    const std::optional<Settings::Value> value = Settings::Get(key);
    // By its shortest digits, so that 0.1 reads back as 0.1 and not as 0.10000000149.
    if (value && std::holds_alternative<float>(*value))
        return {{"value", std::strtod(fmt::format("{}", std::get<float>(*value)).c_str(), nullptr)}};
    // A key that has no value is answered with null, not with an error.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

// The form of the text decides the type: 5.0 becomes a float, 5 an int and "5" in quotes a string.
// Parsing is told not to throw, so text that is not JSON gives a discarded value, which fails both
// type tests and goes on to the integer check.
Settings::Value ToSetting(const std::string& text) {
    const Json value = Json::parse(text, nullptr, false);
    if (value.is_string()) return value.get<std::string>();
    // The size is tested as a double, before narrowing. 1e39 is a JSON float but beyond the range
    // of a float, so it is not converted here.
    if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
        return value.get<float>();
    if (const std::optional<int> integer = engine::ParseInt(text)) return *integer;
    throw std::invalid_argument("not a 32-bit integer, a float or a string: " + text);
}

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Last(arguments.Duration()));
}

void Tap(Driver& driver, Arguments& arguments) {
    driver.Tap(arguments.Last(arguments.Point()));
}

void Drag(Driver& driver, Arguments& arguments) {
    // Two declarators are evaluated in order, so the first point on the line is the start. Read
    // inside the call below, they could be swapped.
    const Vec2 from = arguments.Point(), to = arguments.Point();
    driver.Drag(from, to, arguments.Last(arguments.Duration()));
}

void Back(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Back();
}

void Press(Driver& driver, Arguments& arguments) {
    // Takes the rest of the line, since the names of controls may contain spaces.
    const std::string names = arguments.Rest("NAMES");
    const std::optional<ReachableControl> control = driver.FindControl(names);
    if (!control) throw std::invalid_argument("no tap reaches " + names);
    driver.Tap(control->point);
}

void Type(Driver& driver, Arguments& arguments) {
    driver.Type(arguments.Rest("TEXT"));
}

void LoadScene(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Rest("NAME");
    if (!Scene::Exists(name)) throw std::invalid_argument("no scene is named " + name);
    // Starting comes before Load. Otherwise Wait would start the game itself, and the first scene
    // would be loaded after the one that was asked for.
    driver.Start();
    Scene::Load(name);
    driver.Wait(2 * Time::kStep);
}

void Race(Driver& driver, Arguments& arguments) {
    OpenRace(driver, arguments.Last(arguments.Integer("LEVEL_ID")));
}

void Set(Driver& /*driver*/, Arguments& arguments) {
    const std::string key = arguments.Word("KEY");
    // Neither this nor Get starts the game, so settings can be put in place before the first scene
    // loads. ToSetting throws before Set is called, so a bad value stores nothing.
    Settings::Set(key, ToSetting(arguments.Rest("JSON")));
    Settings::Commit();
}

void MoveClock(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Last(arguments.Number("SECONDS", -kFarthestClockMove, kFarthestClockMove));
    // The game is started first, so that it meets the jump while running and does not merely begin
    // at another time. Driver::Step adds to the clock, so the shift lasts.
    driver.Start();
    driver.clock().Advance(TimeSpan::FromSeconds(seconds));
}

void Network(Driver& driver, Arguments& arguments) {
    const std::string state = arguments.Last(arguments.Word("on or off"));
    if (state != "on" && state != "off") throw std::invalid_argument("expected on or off, not " + state);
    driver.Start();
    platform::StandIn<platform::DesktopDevice>(platform::device()).online = state == "on";
}

void Shot(Driver& driver, Arguments& arguments) {
    driver.Shot(arguments.Rest("FILE.png"));
}

Json Get(Driver& /*driver*/, Arguments& arguments) {
    return ReadSetting(arguments.Last(arguments.Word("KEY")));
}

Json ShowScreen(Driver& driver, Arguments& arguments) {
    arguments.End();
    return DescribeScreen(driver);
}

Json ShowTable(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Start();
    const TableView table = TableView::Look();
    return {{"levelID", table.levelID},
            {"raceHasStarted", table.raceHasStarted},
            {"inputEnabled", table.inputEnabled},
            {"streak", table.streak},
            {"medal", table.medal},
            {"board", DescribePile(table.board)},
            {"stock", DescribePile(table.stock)},
            {"waste", DescribePile(table.waste)}};
}

// Actions answer {}; questions bring their own answer.
const std::map<std::string, void (*)(Driver&, Arguments&)> kActions{
    {"wait", Wait},       {"tap", Tap}, {"drag", Drag},       {"back", Back},       {"press", Press}, {"type", Type},
    {"scene", LoadScene}, {"set", Set}, {"clock", MoveClock}, {"network", Network}, {"shot", Shot},   {"race", Race},
};
const std::map<std::string, Json (*)(Driver&, Arguments&)> kQuestions{
    {"screen", ShowScreen},
    {"table", ShowTable},
    {"get", Get},
};

// The handler covers the whole body, so an empty line gives {"error":"missing command"}.
Json Answer(Driver& driver, const std::string& line) try {
    Arguments arguments(line);
    const std::string name = arguments.Word("command");
    if (kQuestions.contains(name)) return kQuestions.at(name)(driver, arguments);
    if (!kActions.contains(name)) throw std::invalid_argument("unknown command: " + name);
    kActions.at(name)(driver, arguments);
    return Json::object();
} catch (const std::exception& error) {
    return {{"error", error.what()}};
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    // This runs outside Answer's handler, so it must not throw on bad UTF-8, which may come from
    // the echoed input; such bytes are replaced. The indent of -1 keeps the answer on one line,
    // and line breaks inside strings are escaped.
    return Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
