/*
 * Turns one line of text into a call on the driver and the outcome into one JSON object. The line
 * is split along the usage text of the matching command, each word is checked by the letter of its
 * parameter, and only then does the command's function run. That function may add members of its
 * own to the answer, after which "ok" and, if needed, "error" close it. Reasons for failure are
 * kept in the driver, so whatever returns false has to go through its fail first.
 */
#include "driver/Commands.h"

#include "driver/Driver.h"
#include "engine/io/Text.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

namespace melorune {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// One command being carried out. Its words have been checked against the command's usage.
struct Call {
    Driver& driver;
    std::vector<std::string> words;
    /// Takes the members of the answer.
    Writer& json;

    // Neither the index nor the text is checked here. The parameter at that place in the usage
    // must be N, ID or F.
    int whole(std::size_t index) const { return engine::toInt(words[index]); }
    eUI screen() const { return eUI{whole(0)}; }
    // Word 0 is the finger, so the coordinates start at word 1.
    engine::Vec2 point() const { return {engine::toFloat(words[1]), engine::toFloat(words[2])}; }
};

// Passing the length lets a view be written that has no zero at its end or has one inside.
void writeText(Writer& json, std::string_view text) {
    json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

bool answerState(const Call& call) {
    // Before the game's logic exists this is an empty state, and the answer still has all its
    // keys.
    const Driver::State state = call.driver.state();
    call.json.Key("screens");
    call.json.StartArray();
    for (const eUI screen : state.screens) {
        call.json.Int(static_cast<int>(screen));
    }
    call.json.EndArray();
    for (const auto& [key, number] : {std::pair{"score", state.score},
                                      {"grade", state.grade},
                                      {"lives", state.lives},
                                      {"gold", state.gold},
                                      {"diamonds", state.diamonds},
                                      {"level", state.level}}) {
        call.json.Key(key);
        call.json.Int(number);
    }
    return true;
}

bool answerTexts(const Call& call) {
    Writer& json = call.json;
    // The writer cuts further decimals off and does not round, so 12.37 is written as 12.3. The
    // setting lasts for the rest of the answer, where no other fractions follow.
    json.SetMaxDecimalPlaces(1);
    json.Key("texts");
    json.StartArray();
    for (const auto& [name, text, box] : call.driver.texts()) {
        json.StartObject();
        json.Key("name");
        writeText(json, name);
        json.Key("text");
        writeText(json, text);
        json.Key("box");
        json.StartArray();
        for (const float number : {box.x, box.y, box.width, box.height}) {
            json.Double(number);
        }
        json.EndArray();
        json.EndObject();
    }
    return json.EndArray();
}

// Writes a stored value in the JSON form that fits the type it holds; std::visit picks the
// overload.
struct WriteValue {
    Writer& json;

    void operator()(std::int64_t number) const { json.Int64(number); }
    // JSON has no infinity or NaN, and the writer would refuse them and leave the key without a
    // value.
    void operator()(double number) const { std::isfinite(number) ? json.Double(number) : json.Null(); }
    void operator()(const std::string& text) const { writeText(json, text); }
    void operator()(const engine::Bytes& bytes) const {
        std::string digits;
        for (const std::uint8_t byte : bytes) {
            // Two digits per byte keep the leading zero, so the bytes 0 and 255 become "00ff".
            digits += engine::format("%02x", byte);
        }
        writeText(json, digits);
    }
};

bool getStored(const Call& call) {
    call.json.Key("value");
    if (const std::optional<engine::Store::Value> value = engine::store().find(call.words[0])) {
        std::visit(WriteValue{call.json}, *value);
    } else {
        // A missing key is an answer and not a failure, so "ok" stays true.
        call.json.Null();
    }
    return true;
}

bool setStored(const Call& call) {
    const std::string& key = call.words[0];
    const std::string& type = call.words[1];
    const std::string& value = call.words[2];
    engine::Store& store = engine::store();
    // The comparison refuses both what is no number and what does not fit an int: 3000000000
    // cannot equal any result of toInt.
    if (type == "int" && engine::parseInteger(value) == engine::toInt(value)) {
        store.setInt(key, engine::toInt(value));
    } else if (type == "bool" && (value == "true" || value == "false" || value == "1" || value == "0")) {
        store.setBool(key, value == "true" || value == "1");
    } else if (type == "double" && engine::parseDouble(value)) {
        store.setDouble(key, engine::toDouble(value));
    } else if (type == "text") {
        store.setString(key, value);
    } else {
        // An unknown type ends up here as well.
        return call.driver.fail('"' + value + "\" is not of the type " + type);
    }
    // Saving at once lets a full disk, for example, show up as the failure of this command.
    return store.flush() || call.driver.fail("the store could not be saved");
}

struct Command {
    /// The name and the parameters. The last of them takes the rest of the line.
    std::string_view usage;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get all
    // they need from the call.
    bool (*run)(const Call&);
};

// Names are compared whole, so the order of the entries does not matter. The parameter words are
// more than help text, since suits decides by them what is accepted.
constexpr Command kCommands[] = {
    {"frames N", [](const Call& call) { return call.driver.frames(call.whole(0)); }},
    {"until ID", [](const Call& call) { return call.driver.until(call.screen()); }},
    {"press NAME", [](const Call& call) { return call.driver.press(call.words[0]); }},
    {"down F X Y", [](const Call& call) { return call.driver.down(call.whole(0), call.point()); }},
    {"move F X Y", [](const Call& call) { return call.driver.move(call.whole(0), call.point()); }},
    {"up F", [](const Call& call) { return call.driver.up(call.whole(0)); }},
    {"back", [](const Call& call) { return call.driver.back(); }},
    {"away SECONDS", [](const Call& call) { return call.driver.away(engine::toDouble(call.words[0])); }},
    {"tab ID", [](const Call& call) { return call.driver.tab(call.screen()); }},
    {"level ID", [](const Call& call) { return call.driver.level(call.whole(0)); }},
    {"hall ID", [](const Call& call) { return call.driver.hall(call.whole(0)); }},
    {"open ID", [](const Call& call) { return call.driver.open(call.screen()); }},
    {"play N", [](const Call& call) { return call.driver.play(call.whole(0)); }},
    {"wrong", [](const Call& call) { return call.driver.wrong(); }},
    {"monkey N", [](const Call& call) { return call.driver.monkey(call.whole(0)); }},
    {"state", answerState},
    {"texts", answerTexts},
    {"get KEY", getStored},
    {"set KEY TYPE VALUE", setStored},
    {"shot FILE", [](const Call& call) { return call.driver.shot(call.words[0]); }},
};

bool suits(std::string_view parameter, std::string_view word) {
    constexpr double kLargestMeasure = 1e10;
    if (parameter == "N" || parameter == "ID" || parameter == "F") {
        // What cannot be parsed counts as -1 and is refused together with the negative numbers.
        return engine::parseInteger(word).value_or(-1) >= 0;
    }
    if (parameter == "X" || parameter == "Y" || parameter == "SECONDS") {
        // A comparison with NAN is false, so text that is no number fails here, as do infinities.
        return std::abs(engine::parseDouble(word).value_or(NAN)) < kLargestMeasure;
    }
    // Only VALUE may be empty, which lets "set KEY text" store an empty text.
    return parameter == "VALUE" || !word.empty();
}

// Cuts the first word off the line and leaves the trimmed rest: "up 3" gives "up" and leaves "3".
// The line must not begin with a blank, or the word comes out empty. At the end of the line the
// word is empty too.
std::string_view takeWord(std::string_view& line) {
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    line = engine::trim(line.substr(word.size()));
    return word;
}

bool carryOut(Driver& driver, std::string_view line, Writer& json) {
    const std::string_view name = takeWord(line);
    for (const Command& command : kCommands) {
        std::string_view parameters = command.usage;
        if (takeWord(parameters) != name) {
            continue;
        }
        Call call{driver, {}, json};
        bool wellFormed = true;
        while (!parameters.empty()) {
            const std::string_view parameter = takeWord(parameters);
            // The parameter has already been taken off, so an empty rest means that it was the
            // last one. For "set a text b c" the words are "a", "text" and "b c".
            call.words.emplace_back(parameters.empty() ? std::exchange(line, {}) : takeWord(line));
            wellFormed = wellFormed && suits(parameter, call.words.back());
        }
        // Words can be left over only after a command without parameters, as in "back now".
        if (!wellFormed || !line.empty()) {
            return driver.fail("usage: " + std::string(command.usage));
        }
        // The usage is checked first, so a malformed line is reported as such even while no game
        // runs.
        return driver.isRunning() ? command.run(call) : driver.fail("the game is not running");
    }
    return driver.fail("unknown command \"" + std::string(name) + '"');
}

} // namespace

CommandAnswer runCommand(Driver& driver, std::string_view line) {
    rapidjson::StringBuffer buffer;
    Writer json(buffer);
    json.StartObject();
    const bool ok = carryOut(driver, engine::trim(line), json);
    // The result is known only after the command has run, so "ok" follows the command's own
    // members. Those written before a failure stay in the answer.
    json.Key("ok");
    json.Bool(ok);
    if (!ok) {
        json.Key("error");
        writeText(json, driver.error());
    }
    json.EndObject();
    return {ok, buffer.GetString()};
}

} // namespace melorune
