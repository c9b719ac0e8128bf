// The readers of outside bytes, for libFuzzer. MELORUNE_FUZZ names the one to run; see scripts/fuzz.

#include "analytics/KVexloWarper.h"
#include "analytics/library/KVexloHelper.h"
#include "core/CSingleton.h"
#include "core/Deployment.h"
#include "data/CDataManager.h"
#include "data/levels/CLevelManager.h"
#include "data/player/KCryptFile.h"
#include "data/tables/CSVFile.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "engine/layout/Layout.h"
#include "rig/Sandbox.h"
#include "services/plugins/CWorldRankPlugin.h"
#include "sound/mixer/KWavFile.h"
#include "sound/notation/KMusicBlockBuilder.h"

#include <cstdlib>

namespace melorune {
namespace {

/// An input with several texts has this between them.
constexpr char kDivider = '|';

void notes(Sandbox&, const std::string& input) {
    std::vector<std::string> voices = engine::split(input, kDivider);
    // The second voice must exist even if the input has no divider: "a" gives "a" and an empty
    // text, while "a|b|c" loses its "c".
    voices.resize(2);
    KMusicBlockBuilder builder;
    builder.Init(voices[0], {voices[1]}, 1);
    builder.ParseAndBuild(kUnitsPerBeat);
}

void table(Sandbox&, const std::string& input) {
    CSVFile file;
    file.parse(input);
    // The input need not have a row with this Id, so CSVGetRow also meets whatever CSVFindRow
    // gives when it finds none.
    file.CSVGetRow(file.CSVFindRow("Id", "2"));
    file.CSVFindRows("Mid", "1", "Name", "");
}

void song(Sandbox& sandbox, const std::string& input) {
    // The two tables lead from level 1 over Mid 1 to the song "air", whose file is the input.
    sandbox.writeAsset("res/DB/level.csv", "Id,Mid,Type,Lock\n1,1,1,1\n");
    sandbox.writeAsset("res/DB/music_json.csv",
                       "Id,Mid,Name,MusicJson,MusicCellid,BPM\n101,1,Air,air,1,100\n");
    sandbox.writeAsset("res/song/air.json", input);
    CDataManager::instance().registerTables();
    CLevelManager::instance().LoadLeve(1);
    // The singletons would otherwise carry what they loaded from this input into the next one.
    CSingletonBase::DeleteAll();
}

void container(Sandbox&, const std::string& input) {
    const KCryptFile cipher;
    // Outside bytes are rarely a valid container, so the result is dropped and only surviving the
    // call counts.
    cipher.Decrypt(input);
    // What was encrypted must come back unchanged. A mismatch is no crash by itself, so abort()
    // makes it one that the fuzzer reports.
    if (!input.empty() && cipher.Decrypt(cipher.Crypt(input)) != input) {
        std::abort();
    }
}

void wave(Sandbox&, const std::string& input) {
    const auto image = std::make_shared<std::string>(input);
    // The shared pointer goes in beside the bytes it owns, so the sound can hold on to them.
    if (auto sound = KWavFile::LoadFromWaveBuffer(*image, image)) {
        // One frame more than it has is the least that makes the sound grow.
        sound->padTo(sound->frames() + 1);
    }
}

void rank(Sandbox&, const std::string& input) {
    constexpr int kHall = 901;
    CWorldRankPlugin plugin;
    plugin.setRankData(input);
    // Text that was accepted may still upset a lookup, so the ranks are also read at a speed of
    // zero, a middling one and a high one.
    for (const float speed : {0.0f, 5.5f, 100.0f}) {
        plugin.getRankPercent(kHall, speed);
    }
}

void layout(Sandbox& sandbox, const std::string& input) {
    // Layouts are cached for as long as the engine lives.
    sandbox.restart();
    // The restart leaves a fresh engine, so the search paths are set again before the layout is
    // loaded.
    engine::files().addSearchPath("res");
    engine::files().addSearchPath("res/UI");
    sandbox.writeAsset("res/UI/input.csb", input);
    if (const auto made = engine::loadLayout("input.csb")) {
        made->timeline().hold(made->timeline().lastFrame() / 2);
    }
}

void analytics(Sandbox& sandbox, const std::string& input) {
    std::vector<std::string> texts = engine::split(input, kDivider);
    // Absent texts become empty ones, so the three indexes below are valid for any input.
    texts.resize(3);
    // This points at the machine itself, so nothing meant for that server goes out to the network.
    deployment().analyticsServer = "http://127.0.0.1:9";
    sandbox.writeAsset("res/kvexlo/kfmt.dat", texts[0]);
    sandbox.writeAsset("res/kvexlo/kctrl.dat", texts[1]);
    KVexloWarper::instance();
    KVexloHelper("a", texts[2]).writeCache();
    // The singletons go before their folder, so that nothing they may still write outlasts it and
    // reaches the next input.
    CSingletonBase::DeleteAll();
    std::filesystem::remove_all(sandbox.profile() / "kvexlo");
}

} // namespace
} // namespace melorune

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace melorune;
    // The target is looked up once, at the first input. A name that is not in the map makes at()
    // throw, which ends the run instead of fuzzing nothing.
    static const auto target = [] {
        const std::map<std::string, void (*)(Sandbox&, const std::string&)> targets{
            {"notes", notes}, {"table", table}, {"song", song},     {"container", container},
            {"wave", wave},   {"rank", rank},   {"layout", layout}, {"analytics", analytics}};
        const char* const name = std::getenv("MELORUNE_FUZZ");
        return targets.at(name ? name : "");
    }();
    // Never deleted: at exit, the engine's own statics may go before it.
    static Sandbox& sandbox = []() -> Sandbox& {
        auto* const made = new Sandbox;
        engine::files().addSearchPath("res");
        return *made;
    }();
    target(sandbox, std::string(reinterpret_cast<const char*>(data), size));
    // The sandbox serves the whole run, so its log would grow with every input.
    sandbox.logs().clear();
    return 0;
}
