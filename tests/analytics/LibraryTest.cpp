/*
 * Tests the analytics library layer by layer: parsing of the format and control files, encoding of
 * rows, the cache folder, packets, and the answers that delete what was sent. Tests that need
 * tables call install first, since it discards the singletons so that the library starts again
 * from the new assets; cache then writes a record and upload sends what is waiting to a loopback
 * server. The expected bytes depend on the string mask that the fixture sets before the library
 * starts.
 */
#include "analytics/KVexloWarper.h"
#include "analytics/library/CacheFiles.h"
#include "analytics/library/KDataFormat.h"
#include "analytics/library/KFunction.h"
#include "analytics/library/KHttpClient.h"
#include "analytics/library/KIniWrap.h"
#include "analytics/library/KVexloControl.h"
#include "analytics/library/KVexloHelper.h"
#include "core/Deployment.h"
#include "rig/LoopbackServer.h"
#include "support/EngineTest.h"
#include "support/Require.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace melorune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kAccepted = "[common]\nresult=1";
// Each line is one table: its name and index, then its columns with their types. The index also
// begins the names of the table's cache files.
constexpr const char* kFormat = "quorvelin2_public:1 root:byte\na:2 v:string\nb:21 v:string";

/// A process of its own that waits until it is ended, as another writer of the cache folder would.
class OtherProcess {
public:
    OtherProcess() : m_pid(fork()) {
        // A pid of -1 would reach every process that we may signal, so a failed fork ends the test here.
        if (m_pid < 0) {
            throw std::system_error(errno, std::generic_category(), "fork");
        }
        if (m_pid == 0) {
            // Any handled signal ends the wait. _exit then leaves without running the exit
            // handlers or flushing the buffers copied from the test process.
            pause();
            _exit(0);
        }
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;
    ~OtherProcess() { end(); }

    pid_t pid() const { return m_pid; }

    // waitpid matters as much as the signal: until it is reaped, a killed child still holds its
    // pid. The flag keeps the destructor from signalling a pid that may by then belong to another
    // process.
    void end() {
        if (m_running && m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_running = false;
        }
    }

private:
    pid_t m_pid;
    bool m_running = true;
};

class AnalyticsLibraryTest : public EngineTest {
protected:
    AnalyticsLibraryTest() {
        deployment().analyticsServer = m_server.url();
        deployment().analyticsStringMask = 0x01;
    }

    // `control` follows the [common] lines directly, so keys before its first section header
    // belong to [common] and can replace the product given here.
    void install(std::string_view format, const std::string& control = "") {
        CSingletonBase::DeleteAll();
        writeAsset("res/kvexlo/kfmt.dat", format);
        writeAsset("res/kvexlo/kctrl.dat", "[common]\nproduct=7\n" + control);
        KVexloWarper::instance();
    }

    std::vector<std::string> cached() const { return KEnumFileEx::Enum(profile() / "kvexlo"); }
    /// The first file that `cached` lists; the test fails when there is none.
    std::string firstCached() const { return frontOf(cached(), "record in the cache"); }

    static bool cache(const char* table, const std::string& value) {
        return KVexloHelper(table, "v=" + value).writeCache();
    }

    bool upload(const char* table) {
        const bool done = KVexloHelper(table, "").reportNow([] { return true; });
        finishRequests();
        return done;
    }

    LoopbackServer m_server;
};

TEST_F(AnalyticsLibraryTest, EncodesEachTypeOrFails) {
    struct Case {
        const char* keys;
        std::string row;
        const char* hex; ///< After the index; null for a failure.
    };
    // Columns are written in the order of the format, not of the row. Numbers are little-endian
    // and cut to their width: 257 as a byte is 01. In a string row the first "a" wins, its value
    // "a=c" has length 0300, and the mask 0x01 turns 61 3d 63 into 60 3c 62. Nine bits fill two
    // bytes ahead of the byte column: a and c give 05, i gives 01; 256 counts as 0 and 2 as 1. The
    // failures are a missing column, a pair without "=", unknown types and a string too long for
    // its two-byte length.
    const Case cases[] = {
        {"a:byte b:short c:int d:int64", "d=4294967298&c=-2&b=65537&a=257x",
         "010100feffffff0200000001000000"},
        {"a:string b:string", " A = a=c &&b=&a=later", "0300603c620000"},
        {"a:binary b:binary c:binary", "a=0aFF&b=abc&c=1z22", "02000aff01000002001000"},
        {"a:bit n:byte b:bit c:bit d:bit e:bit f:bit g:bit h:bit i:bit",
         "a=1&b=256&c=2&d=0&e=0&f=0&g=0&h=0&i=1&n=9", "050109"},
        {"a:int b:int", "a=1", nullptr},
        {"a:int b:int", "a=1&broken&b=2", nullptr},
        {"a:BIT", "a=1", nullptr},
        {"a:float", "a=1", nullptr},
        {"a:string", "a=" + std::string(65537, 'x'), nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.keys);
        // Index 258 is 0x0102, hence the leading 0201. The extra space and the line ending must
        // not matter, nor the case of the table name below.
        install(std::string("t:258  ") + each.keys + "\r\n");
        KVexloClient client;
        client.SetTableName("T");
        client.AddInfo(each.row);
        EXPECT_EQ(client.Serialize(), each.hex != nullptr);
        EXPECT_EQ(toHex(client.GetStream()), each.hex != nullptr ? std::string("0201") + each.hex : "");
    }
}

TEST(KDataFormatTest, KeepsOnlyTheTablesBeforeABadLine) {
    // In order: an index used twice, a name used twice but for its case, a column without a type,
    // without a name, with an empty type, and an index beyond 16 bits. The blank line before it is
    // no error.
    for (const std::string line : {"b:1", "A:2", "b:2 key", "b:2 :int", "b:2 key:", "b:65536"}) {
        KDataFormat format;
        EXPECT_FALSE(format.Parse("a:1 k:int\n\n" + line + "\nc:3")) << line;
        EXPECT_NE(format.GetTableFormat("a"), nullptr);
        EXPECT_EQ(format.GetTableFormat(3), nullptr) << line;
    }
}

TEST(KIniWrapTest, ReadsBackWhatItWrites) {
    KIniWrap first;
    // A remark may stand before the first section but not inside one. The second [common]
    // continues the first, its product replaces the 1, and "12x" reads as 12.
    ASSERT_TRUE(first.Parse("a remark\n[ Common ]\r\nProduct = 1\n[t]\nurl=A=b\n[common]\nproduct = 12x"));
    first.writeBinary("t", "bytes", "\xff\x01");
    KIniWrap second;
    ASSERT_TRUE(second.Parse(first.ToString()));
    EXPECT_EQ(second.Read("COMMON", "product", 0), 12);
    EXPECT_EQ(second.Read("t", "url", ""), "A=b");
    EXPECT_EQ(second.readBinary("t", "bytes"), "\xff\x01");
    EXPECT_EQ(second.Read("t", "absent", 5), 5);

    for (const char* text : {"", "a=1", "[]", "[ ]", "[a]\nremark", "[a]\n=1"}) {
        EXPECT_FALSE(second.Parse(text)) << text;
    }
}

TEST_F(AnalyticsLibraryTest, APacketClosesOnceItIsFull) {
    install(kFormat);
    m_server.reply(kAccepted);
    for (int record = 0; record < 5; ++record) {
        cache("a", std::string(1100, 'x'));
    }
    cache("b", "stays");
    ASSERT_TRUE(upload("a"));

    std::vector<int> counts;
    for (const auto& request : m_server.requests()) {
        // Byte 4 of a packet counts its records, including the public one at its head. Five
        // records of table a thus split into 3 + 1 and 2 + 1.
        counts.push_back(request.body.at(4));
    }
    EXPECT_THAT(counts, testing::UnorderedElementsAre(4, 3));
    EXPECT_THAT(cached(), ElementsAre(testing::StartsWith("21-")));
}

TEST_F(AnalyticsLibraryTest, OnlyAnAcceptanceDeletes) {
    install(kFormat);
    cache("a", "1");
    // The third reply accepts but ends in a line that does not parse, which spoils the whole text;
    // the fourth accepts under a failing status. The record must survive all but the last.
    const LoopbackServer::Reply replies[] = {{200, "[common]\nresult=0"},
                                             {200, ""},
                                             {200, "[common]\nresult=1\n?"},
                                             {500, kAccepted},
                                             {200, kAccepted}};
    for (const auto& reply : replies) {
        ASSERT_THAT(cached(), SizeIs(1)) << "before " << reply.body;
        m_server.reply(reply.body, reply.status);
        KVexloReporter reporter;
        ASSERT_TRUE(reporter.Initialize());
        ASSERT_TRUE(reporter.ReportCacheFile(cached().front()));
        finishRequests();
    }
    EXPECT_THAT(cached(), IsEmpty());
}

TEST_F(AnalyticsLibraryTest, AnAnswerDeletesOnlyInsideTheCacheFolder) {
    install(kFormat);
    cache("a", "1");
    const std::string outside = profile() / "outside.ich";
    engine::writeFile(outside, "x");
    const std::string folder = profile() / "kvexlo/";
    // The tag lists the files of a request, joined by '&'. Three entries lead outside, by a
    // relative path, an absolute one and a climb out of the folder; only the last names a cached
    // record.
    const std::string tag =
        "../outside.ich&" + outside + '&' + folder + "../outside.ich&" + folder + firstCached();
    KHttpClient::instance().onHttpRequestCompleted({.tag = tag, .status = 200, .body = kAccepted});
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_THAT(cached(), IsEmpty());
}

TEST_F(AnalyticsLibraryTest, ADamagedFileIsDroppedUnsent) {
    install(kFormat);
    m_server.reply(kAccepted);
    cache("a", "1");
    // Done while just one record exists, so that firstCached surely names the one to damage.
    engine::writeFile(profile() / "kvexlo" / firstCached(), "damaged");
    cache("a", "2");
    upload("a");
    ASSERT_THAT(m_server.requests(), SizeIs(1));
    // The header takes 10 bytes. What follows is the public record, 0100 with root 00, then 0200
    // for table a, length 0100 and "2" masked to 33.
    EXPECT_EQ(toHex(m_server.requests()[0].body.substr(10)), "0100000200010033");
    EXPECT_THAT(cached(), IsEmpty());
}

TEST_F(AnalyticsLibraryTest, TheControlFileTunesEachTable) {
    // server2 still falls into [common]. Priority 2 sends table a there, unique=1 keeps one of its
    // two records, and probability 0 samples out every record of table b.
    install(kFormat, "server2=" + m_server.url() + "/two\n[A]\nunique=1\npriority=2\n[b]\nprobability=0");
    m_server.reply(kAccepted);
    cache("b", "1");
    cache("a", "1");
    cache("a", "2");
    EXPECT_THAT(cached(), SizeIs(2));

    engine::writeFile(profile() / "kvexlo/99-0-0-0.ich", "of no table");
    engine::random().seed(3);
    upload("");
    // Sampling must not draw from the game's generator, or reporting would change the random
    // course of play.
    EXPECT_EQ(engine::random().next(), engine::Random(3).next());
    EXPECT_THAT(m_server.requests(), ElementsAre(testing::Field(&LoopbackServer::Request::path, "/two")));
    EXPECT_THAT(cached(), IsEmpty()) << "The record sampled out went with the packet of the other table";
}

TEST_F(AnalyticsLibraryTest, ADamagedFileAloneInItsPacketGoesWithTheNextPacketSent) {
    // Only table b goes to server1, so the damaged record of table a has a packet to itself, with
    // nothing to send. Its file is deleted along with b's, whose packet counts 2: the public
    // record and b.
    install(kFormat, "server1=" + m_server.url() + "/one\n[b]\npriority=1");
    m_server.reply(kAccepted);
    cache("a", "1");
    engine::writeFile(profile() / "kvexlo" / firstCached(), "damaged");
    cache("b", "1");
    upload("");
    ASSERT_THAT(m_server.requests(), ElementsAre(testing::Field(&LoopbackServer::Request::path, "/one")));
    EXPECT_EQ(m_server.requests()[0].body.at(4), 2);
    EXPECT_THAT(cached(), IsEmpty());
}

TEST_F(AnalyticsLibraryTest, TheDraftsOfAKilledWriteGoWhenTheLibraryStarts) {
    OtherProcess killed;
    killed.end();
    OtherProcess living;
    const std::filesystem::path folder = profile() / "kvexlo";
    std::filesystem::create_directories(folder);
    const auto draftOf = [&folder](pid_t writer) {
        return folder / engine::format("2-5-6-1.ich.draft-%d-0", writer);
    };
    // A draft carries the pid of its writer. One with our own pid can only be left from an earlier
    // process that had the same number, so it goes too.
    for (const pid_t writer : {killed.pid(), living.pid(), getpid()}) {
        engine::writeFile(draftOf(writer), "half a record");
    }
    engine::writeFile(folder / "2-5-6-1.ich", "a record");

    install(kFormat);
    EXPECT_FALSE(std::filesystem::exists(draftOf(killed.pid())));
    EXPECT_FALSE(std::filesystem::exists(draftOf(getpid())))
        << "This process writes nothing before it starts";
    EXPECT_TRUE(std::filesystem::exists(draftOf(living.pid())));
    EXPECT_THAT(cached(), ElementsAre("2-5-6-1.ich"));
}

TEST_F(AnalyticsLibraryTest, AnotherProcessesRecordOfTheSameNameStays) {
    install(kFormat);
    ASSERT_TRUE(cache("a", "1"));
    const std::filesystem::path folder = profile() / "kvexlo";
    const std::string first = firstCached();
    // The other process counts from its own start, so in this second it took the name this one takes next.
    CacheFileName taken = CacheFileName::parse(first);
    // Counters wrap after 999, so the copy takes the very name that the next write would choose.
    taken.counter = (taken.counter + 1) % 1000;
    std::filesystem::copy_file(folder / first, folder / taken.text());

    ASSERT_TRUE(cache("a", "1"));
    // The first record, the copy and the new one, which had to find another name.
    ASSERT_THAT(cached(), SizeIs(3));
    const auto mode = std::filesystem::status(folder / cached().back()).permissions();
    EXPECT_EQ(mode & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

TEST_F(AnalyticsLibraryTest, OneFileIsSentAloneSampledOutOrDamaged) {
    struct Case {
        const char* control;
        const char* bytes; ///< Written over the record; null keeps it.
    };
    // A file named outright is sent whatever its sampling or content, so two cases make two
    // requests.
    for (const Case& each : {Case{"[a]\nprobability=0", nullptr}, Case{"", "damaged"}}) {
        SCOPED_TRACE(each.control);
        install(kFormat, each.control);
        m_server.reply(kAccepted);
        ASSERT_TRUE(cache("a", "1"));
        const std::string name = firstCached();
        if (each.bytes != nullptr) {
            engine::writeFile(profile() / "kvexlo" / name, each.bytes);
        }
        KVexloReporter reporter;
        ASSERT_TRUE(reporter.Initialize());
        EXPECT_TRUE(reporter.ReportCacheFile(name));
        finishRequests();
        EXPECT_THAT(cached(), IsEmpty());
    }
    EXPECT_THAT(m_server.requests(), SizeIs(2));
}

TEST_F(AnalyticsLibraryTest, AControlFileOfTwoBytesSwitchesReportingOff) {
    for (const auto& [text, read] : {std::pair{"[=", false}, {"[a]", true}}) {
        CSingletonBase::DeleteAll();
        writeAsset("res/kvexlo/kctrl.dat", text);
        KVexloWarper::instance();
        EXPECT_EQ(KVexloControl::tryInstance() != nullptr, read) << text;
    }
}

TEST_F(AnalyticsLibraryTest, NothingIsSentWithoutAUsableControlFileOrAPublicRecord) {
    // The first replaces the product by 0; the second puts a remark inside [common], so the file
    // does not parse.
    for (const char* control : {"product=0", "a remark"}) {
        install(kFormat, control);
        EXPECT_FALSE(cache("a", "1")) << control;
        EXPECT_FALSE(upload("a")) << control;
    }
    // Without a public record in the format, records can be cached but no packet can be built.
    install("a:2 v:string");
    EXPECT_TRUE(cache("a", "1"));
    EXPECT_FALSE(upload("a"));
    EXPECT_THAT(m_server.requests(), IsEmpty());
}

TEST_F(AnalyticsLibraryTest, SurvivesMangledInputEverywhere) {
    engine::Random random(1);
    const auto mangled = [&random](std::string text) {
        // The length is explicit because the signs include a NUL. The literal is split so that the
        // 9 does not join the hex escape before it.
        constexpr std::string_view kSigns("[]=&:- \r\n\0\xff"
                                          "9",
                                          12);
        for (int change = random.below(3); change > 0; --change) {
            // Replaces at most one character by a run of signs, so the text never becomes empty
            // and the next position stays valid.
            text.replace(random.below(std::ssize(text)), random.below(2), random.between(1, 12),
                         kSigns[random.below(kSigns.size())]);
        }
        return text;
    };
    for (int round = 0; round < 150; ++round) {
        install(mangled("quorvelin2_public:1 root:bit\na:2 v:binary n:int"),
                mangled("[a]\nunique=1\nprobability=9000"));
        m_server.reply(mangled(kAccepted));
        // c_str cuts the name at a NUL, which no path can hold.
        engine::writeFile(profile() / "kvexlo" / mangled("2-0-0-0.ich").c_str(), mangled("bytes"));
        KVexloHelper(mangled("a"), mangled("v=00ff&n=12")).reportTest();
        upload("");
    }
    for (const auto& request : m_server.requests()) {
        KStreamWriter checksum;
        // Bytes 6 to 9 hold the CRC of all that follows the header, however mangled the input was.
        checksum.writeNumber<std::uint32_t>(CRC32(0, request.body.substr(10)));
        EXPECT_EQ(request.body.substr(6, 4), checksum.GetStream());
    }
    EXPECT_THAT(m_server.requests(), testing::Not(IsEmpty()));
}

} // namespace
} // namespace melorune
