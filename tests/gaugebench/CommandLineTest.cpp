// gaugebench's command line on the kit's modules: the key events it prints, the pictures it writes,
// its info report, and its answer to bad input.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "gaugebench/Commands.h"
#include "tests/gaugebench/BenchFixture.h"

namespace gaugebench_test {
namespace {

using gaugebench::kCannotLoad;
using gaugebench::kCannotWrite;
using gaugebench::kModuleFault;
using gaugebench::kSuccess;
using gaugebench::kUsage;

class CommandLine : public testing::Test {
protected:
    QString Png() const { return dir.filePath("gauge.png"); }
    // A file in the test's folder holding `bytes`.
    QString File(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray Module(const std::string& name)
    {
        QFile file(QString::fromStdString(KitModule(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QTemporaryDir dir;
};

TEST_F(CommandLine, RenderPrintsTheKeyEventsTheMouseActionsSend)
{
    struct Case {
        const char* module;
        QStringList actions;
        const char* printed;
    };
    const Case cases[] = {
        {"levbank.gau", {"--click", "440,125"}, "65820 8224\n"},
        {"levbank.gau", {"--click", "50,175", "--drag", "500,40"}, "65923 4960\n65822 13773\n"},
        {"levbank.gau", {"--click", "20,125"}, ""},  // outside every lever
        {"flipbar.gau",
         {"--click", "50,10", "--set", "307=1", "--click", "50,10", "--click", "10,10"},
         "65956 0\n65955 0\n66224 0\n"},
        {"flipbar.gau", {"--click", "39,10"}, ""},  // the gap between the buttons
        {"flipbar.gau", {"--drag", "50,10"}, ""},   // a click area takes no drag
        {"hydpress.gau", {"--click", "151,151"}, ""},
    };
    for (const Case& c : cases) {
        const QStringList args = QStringList{"render", QString::fromStdString(KitModule(c.module))} + c.actions
                                 + QStringList{"--png", Png()};
        SCOPED_TRACE(args.join(' ').toStdString());
        const Finished run = RunCommandHere(args);
        EXPECT_EQ(run.exit_code, kSuccess) << run.err;
        EXPECT_EQ(run.out, c.printed);
    }
    // The program prints them as its command does.
    const Finished program = RunGaugebench(QStringList{"render", QString::fromStdString(KitModule("levbank.gau"))}
                                           + cases[1].actions + QStringList{"--png", Png()});
    EXPECT_EQ(program.exit_code, kSuccess) << program.err;
    EXPECT_EQ(program.out, cases[1].printed);
}

TEST_F(CommandLine, RenderWritesThePictureAtItsScale)
{
    for (int scale : {1, 3}) {
        const Finished run = RunGaugebench({"render", QString::fromStdString(KitModule("tempdial.dll")), "--set",
                                            "350=0.0625", "--scale", QString::number(scale), "--png", Png()});
        ASSERT_EQ(run.exit_code, kSuccess) << run.err;
        const QImage image(Png());
        EXPECT_EQ(image.size(), QSize(128 * scale, 59 * scale));
    }
    const QImage large(Png());
    StartedGauge tempdial(KitModule("tempdial.dll"));
    tempdial.gauge->SetToken(350, 0.0625);
    const QImage small = tempdial.Draw();
    for (int y = 0; y < 59; y += 7)
        for (int x = 0; x < 128; x += 5)
            ASSERT_EQ(large.pixel(3 * x + 2, 3 * y + 1), small.pixel(x, y)) << x << ", " << y;
}

TEST_F(CommandLine, InfoDescribesGaugesElementsTokensAreasAndBitmaps)
{
    const Finished run = RunGaugebench({"info", QString::fromStdString(KitModule("flipbar.gau"))});
    ASSERT_EQ(run.exit_code, kSuccess) << run.err;
    for (const char* line :
         {"Gauge \"flipbar\": 79 x 24 pixels, 100 mm wide",
          "icon 1: pictures 8192 8195 at (47, 13); token 307 through callback", "307 (32-bit integer): icon 1 value;",
          "group (42, 0) 37 x 24, help text 43815", "click area (0, 0) 37 x 24, cursor 5, sends key event 66224",
          "click area (42, 0) 37 x 24, cursor 5, callback", "Bitmaps: 4096 (79 x 24) 8192 (27 x 6) 8195 (27 x 6)"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin:\n" << run.out;

    const Finished hydpress = RunGaugebench({"info", QString::fromStdString(KitModule("hydpress.gau"))});
    EXPECT_NE(hydpress.out.find("20480 -> (269, 150), 0.5 degrees"), std::string::npos) << hydpress.out;
    EXPECT_NE(hydpress.out.find("Mouse areas:\n    group (0, 0) 0 x 0, help text 42011\n"), std::string::npos);
}

TEST_F(CommandLine, BadModulesAreReportedWithTheirExitCode)
{
    QByteArray pe64 = Module("flipbar.gau");
    const int pe = *reinterpret_cast<const int32_t*>(pe64.constData() + 0x3C);
    pe64[pe + 4] = 0x64;  // machine: x86-64
    pe64[pe + 5] = static_cast<char>(0x86);
    QByteArray unexported = Module("flipbar.gau");
    unexported.replace(QByteArray("Linkage\0", 8), QByteArray("Linkagf\0", 8));
    struct Case {
        const char* name;
        QString module;
        int exit_code;
        const char* message;
    };
    const Case cases[] = {
        {"missing", dir.filePath("missing.gau"), kCannotLoad, "cannot read the file"},
        {"text", File("notes.gau", "Karvell panel notes\n"), kCannotLoad, "not a Windows module (no MZ header)"},
        {"64-bit", File("wide.gau", pe64), kCannotLoad, "a 64-bit module; panel gauge modules are 32-bit x86"},
        {"no exports", File("plain.gau", unexported), kCannotLoad, "exports no Linkage; not a panel gauge module"},
        {"truncated", File("cut.gau", Module("hydpress.gau").left(3000)), kCannotLoad, "truncated PE file"},
        {"unknown host entry", QString::fromStdString(RogueModule("strayentry.gau")), kModuleFault,
         "the module called host entry 31 (HostServices byte 0x78), which the host does not provide"},
        {"stray memory", QString::fromStdString(RogueModule("strayread.gau")), kModuleFault,
         "the module read 4 bytes at 0x00400000, outside its image and the host's blocks"},
        {"endless", QString::fromStdString(RogueModule("endless.gau")), kModuleFault,
         "the module ran more than 1000000 instructions in one call"},
    };
    for (const Case& c : cases) {
        for (const QStringList& args : {QStringList{"info", c.module}, QStringList{"render", c.module, "--png", Png()}}) {
            SCOPED_TRACE(std::string(c.name) + ": " + args.join(' ').toStdString());
            const Finished run = RunCommandHere(args);
            EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_FALSE(QFile::exists(Png()));
        }
    }
    // The program ends with its command's code and message: a module it cannot load, one that faults.
    for (const Case* c : {&cases[2], &cases[7]}) {
        SCOPED_TRACE(c->name);
        const Finished program = RunGaugebench({"render", c->module, "--png", Png()});
        EXPECT_EQ(program.exit_code, c->exit_code) << program.err;
        EXPECT_NE(program.err.find(c->message), std::string::npos) << program.err;
        EXPECT_EQ(program.out, "");
        EXPECT_FALSE(QFile::exists(Png()));
    }
}

TEST_F(CommandLine, BadCommandLinesGetTheUsage)
{
    const QString levbank = QString::fromStdString(KitModule("levbank.gau"));
    struct Case {
        QStringList args;
        int exit_code;
        const char* message;
    };
    const Case cases[] = {
        {{"render", levbank}, kUsage, "render needs --png FILE"},
        {{"render", "--png", Png()}, kUsage, "render needs a module"},
        {{"render", levbank, "--gauge", "throttle", "--png", Png()},
         kUsage,
         "the module has no gauge \"throttle\"; its gauges: \"levbank\""},
        {{"render", levbank, "--set", "128", "--png", Png()}, kUsage, "expected TOKEN=VALUE"},
        {{"render", levbank, "--set", "128=half", "--png", Png()}, kUsage, "\"half\" is not a number"},
        {{"render", levbank, "--set", "307=1.5", "--png", Png()}, kUsage, "token 307 is a 32-bit integer"},
        {{"render", levbank, "--click", "440", "--png", Png()}, kUsage, "expected X,Y"},
        {{"render", levbank, "--scale", "0", "--png", Png()}, kUsage, "--scale must lie between 1 and 16"},
        {{"render", levbank, "--zoom", "2", "--png", Png()}, kUsage, "unknown option --zoom"},
        {{"info"}, kUsage, "info needs exactly one module"},
        {{"render", levbank, "--png", dir.filePath("no/such/folder/gauge.png")}, kCannotWrite, "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Finished run = RunCommandHere(c.args);
        EXPECT_EQ(run.exit_code, c.exit_code);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // The program ends with its command's code and message.
    const Finished program = RunGaugebench(cases[4].args);
    EXPECT_EQ(program.exit_code, cases[4].exit_code);
    EXPECT_NE(program.err.find(cases[4].message), std::string::npos) << program.err;
}

TEST_F(CommandLine, RenderAcceptsEachTokenInItsOwnType)
{
    for (const char* setting : {"128=16384", "307=1", "150=1e4", "350=-0.15625"}) {
        const Finished run =
            RunCommandHere({"render", QString::fromStdString(KitModule("flipbar.gau")), "--set", setting, "--png", Png()});
        EXPECT_EQ(run.exit_code, kSuccess) << setting << ": " << run.err;
    }
}

}  // namespace
}  // namespace gaugebench_test
