// gaugebench's command line on the kit's modules: the key events it prints, the pictures it writes,
// its info report, and its answer to bad input.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sstream>

#include "gaugebench/Commands.h"
#include "tests/gaugebench/BenchFixture.h"

namespace gaugebench_test {
namespace {

using gaugebench::kCannotLoad;
using gaugebench::kCannotWrite;
using gaugebench::kModuleFault;
using gaugebench::kSuccess;
using gaugebench::kUsage;

// GoogleTest builds a new fixture for each test, so each has its own empty folder, deleted
// afterwards, and no picture from another test can be mistaken for its own.
class CommandLine : public testing::Test {
protected:
    // The same path on every call, so a later render in the same test replaces the earlier
    // picture.
    QString Png() const { return dir.filePath("gauge.png"); }
    // A file in the test's folder holding `bytes`.
    QString File(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is closed, and its bytes flushed, as `file` goes out of scope, so the returned
        // path can be opened by a command at once.
        return file.fileName();
    }
    // Returns a copy of the module's bytes in memory, which tests may alter and save under another
    // name without touching the built module.
    static QByteArray Module(const std::string& name)
    {
        QFile file(QString::fromStdString(KitModule(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The picture `render` draws of `module` after `actions`; what it printed into `printed`.
    QImage Rendered(const QString& module, const QStringList& actions, std::string* printed = nullptr) const
    {
        // The actions go between the module and --png in the order given. That order matters,
        // since each action works on the state left by the one before.
        const Finished run = RunCommandHere(QStringList{"render", module} + actions + QStringList{"--png", Png()});
        EXPECT_EQ(run.exitCode, kSuccess) << run.err;
        if (printed)
            *printed = run.out;
        QImage image(Png());
        // The picture is already in memory. Deleting the file means a later render that writes
        // nothing yields a null image instead of this one.
        QFile::remove(Png());
        return image;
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
    // The lever values match 16384 * (251 - y) / 251 without the fraction: y = 40 gives 13773. The
    // flipbar areas cover x 0 to 36 and 42 to 78, so 39 hits neither. A click on the lamp's button
    // sends 65956 while it is dark and 65955 while it is lit, so with --log-only, where nothing
    // lights it, the second click repeats 65956.
    const Case cases[] = {
        {"levbank.gau", {"--click", "440,125"}, "65820 8224\n"},
        {"levbank.gau", {"--click", "50,175", "--drag", "500,40"}, "65923 4960\n65822 13773\n"},
        {"levbank.gau", {"--click", "20,125"}, ""},  // outside every lever
        {"flipbar.gau",
         {"--click", "50,10", "--set", "307=1", "--click", "50,10", "--click", "10,10"},
         "65956 0\n65955 0\n66224 0\n"},
        {"flipbar.gau", {"--click", "50,10", "--click", "50,10"}, "65956 0\n65955 0\n"},  // the lamp lit between
        {"flipbar.gau", {"--click", "50,10", "--click", "50,10", "--log-only"}, "65956 0\n65956 0\n"},
        {"flipbar.gau", {"--click", "39,10"}, ""},  // the gap between the buttons
        {"flipbar.gau", {"--drag", "50,10"}, ""},   // a click area takes no drag
        {"hydpress.gau", {"--click", "151,151"}, ""},
    };
    for (const Case& c : cases) {
        const QStringList args = QStringList{"render", QString::fromStdString(KitModule(c.module))} + c.actions
                                 + QStringList{"--png", Png()};
        SCOPED_TRACE(args.join(' ').toStdString());
        const Finished run = RunCommandHere(args);
        EXPECT_EQ(run.exitCode, kSuccess) << run.err;
        // An exact comparison, so an extra event fails too, and the cases that expect "" prove
        // silence.
        EXPECT_EQ(run.out, c.printed);
    }
    // The program prints them as its command does.
    const Finished program = RunGaugebench(QStringList{"render", QString::fromStdString(KitModule("levbank.gau"))}
                                           + cases[1].actions + QStringList{"--png", Png()});
    EXPECT_EQ(program.exitCode, kSuccess) << program.err;
    EXPECT_EQ(program.out, cases[1].printed);
}

TEST_F(CommandLine, RenderDraggingEachLeverMovesItAndItsVariable)
{
    const QString module = QString::fromStdString(KitModule("levbank.gau"));
    const QImage untouched = Rendered(module, {});
    const std::vector<Lever> levers = LevbankLevers();
    EXPECT_EQ(levers.size(), 12u);
    for (const auto& [token, x] : levers) {
        // Every lever is dragged at the same height, y = 125, so they share the expected value
        // 8224, which is 16384 * 126 / 251 without its fraction.
        const QString at = QString("%1,125").arg(x);
        SCOPED_TRACE("token " + std::to_string(token) + ", drag at " + at.toStdString());
        std::string printed;
        const QImage dragged = Rendered(module, {"--drag", at}, &printed);
        // The lever's own event moved its own variable: as if the value had been set.
        std::istringstream event(printed);
        uint32_t id = 0;
        int32_t value = 0;
        // Only the first event is parsed. The test stops here if there is none, because the value
        // is used for the comparison render below.
        ASSERT_TRUE(event >> id >> value) << printed;
        EXPECT_EQ(value, 8224);
        // The picture made by the drag must equal one made by setting this lever's variable
        // directly, which would fail if the event moved a neighbouring lever.
        EXPECT_EQ(dragged, Rendered(module, {"--set", QString("%1=%2").arg(token).arg(value)}));
        // Without this, a drag and a --set that both did nothing would still match each other.
        EXPECT_NE(dragged, untouched);
        EXPECT_EQ(Rendered(module, {"--drag", at, "--log-only"}), untouched);
    }
}

TEST_F(CommandLine, RenderClicksOnFuelSwitchTheLamp)
{
    const QString module = QString::fromStdString(KitModule("flipbar.gau"));
    const QRgb lit = qRgb(64, 255, 64);
    const QImage dark = Rendered(module, {});
    // The test stops if the lamp is lit at the start, since the cases below would then mean the
    // opposite.
    ASSERT_NE(dark.pixel(50, 15), lit);
    struct Case {
        QStringList actions;
        bool lit;
    };
    // Each case is a fresh run that starts dark, so an odd number of applied clicks leaves the
    // lamp lit. (78, 0) is the top right pixel of the area at (42, 0), 37 wide: 42 + 37 - 1 = 78.
    const Case cases[] = {
        {{"--click", "50,10"}, true},
        {{"--click", "50,10", "--click", "60,20"}, false},
        {{"--click", "50,10", "--click", "60,20", "--click", "78,0"}, true},
        {{"--click", "50,10", "--log-only"}, false},
        {{"--click", "10,10"}, false},  // AUTO START moves no variable of the kit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions.join(' ').toStdString());
        const QImage drawn = Rendered(module, c.actions);
        // The whole picture is compared with a reference render, so a click that also changed
        // something besides the lamp would show up.
        EXPECT_EQ(drawn, c.lit ? Rendered(module, {"--set", "307=1"}) : dark);
        EXPECT_EQ(drawn.pixel(50, 15) == lit, c.lit);
    }
}

TEST_F(CommandLine, RenderWritesThePictureAtItsScale)
{
    // Both runs write to the same path and scale 3 comes last, so the file left after the loop is
    // the enlarged one. Reversing the order would break the comparison below.
    for (int scale : {1, 3}) {
        const Finished run = RunGaugebench({"render", QString::fromStdString(KitModule("tempdial.dll")), "--set",
                                            "350=0.0625", "--scale", QString::number(scale), "--png", Png()});
        ASSERT_EQ(run.exitCode, kSuccess) << run.err;
        const QImage image(Png());
        EXPECT_EQ(image.size(), QSize(128 * scale, 59 * scale));
    }
    const QImage large(Png());
    StartedGauge tempdial(KitModule("tempdial.dll"));
    // The same setting as on the command line: 0.0625 x 256 is 16 degrees Celsius, or 60.8
    // Fahrenheit.
    tempdial.gauge->SetToken(350, 0.0625);
    const QImage small = tempdial.Draw();
    // Checks a grid of samples. Each gauge pixel becomes a 3 x 3 block, and (3x + 2, 3y + 1) is
    // its right-hand column and middle row, so smoothing or a shift by a pixel would be noticed
    // where neighbours differ.
    for (int y = 0; y < 59; y += 7)
        for (int x = 0; x < 128; x += 5)
            ASSERT_EQ(large.pixel(3 * x + 2, 3 * y + 1), small.pixel(x, y)) << x << ", " << y;
}

TEST_F(CommandLine, InfoDescribesGaugesElementsTokensAreasAndBitmaps)
{
    const Finished run = RunGaugebench({"info", QString::fromStdString(KitModule("flipbar.gau"))});
    ASSERT_EQ(run.exitCode, kSuccess) << run.err;
    // Each text is looked for anywhere in the report, so its order is not tested. Those ending in
    // a newline also fix where the line stops.
    for (const char* line :
         {"Gauge \"flipbar\": 79 x 24 pixels, 100 mm wide",
          "icon 1: pictures 8192 8195 at (47, 13); token 307 through callback",
          "307 fuel lamp (32-bit integer): 0 off (dark), any other value on (lit); read by icon 1 value\n",
          "group (42, 0) 37 x 24, help text 43815", "click area (0, 0) 37 x 24, cursor 5, sends key event 66224",
          "click area (42, 0) 37 x 24, cursor 5, callback", "Bitmaps: 4096 (79 x 24) 8192 (27 x 6) 8195 (27 x 6)"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin:\n" << run.out;

    const Finished hydpress = RunGaugebench({"info", QString::fromStdString(KitModule("hydpress.gau"))});
    EXPECT_NE(hydpress.out.find("20480 -> (269, 150), 0.5 degrees"), std::string::npos) << hydpress.out;
    // hydpress declares a single area of no size that only carries a help text, which agrees with
    // a click on it printing no key event.
    EXPECT_NE(hydpress.out.find("Mouse areas:\n    group (0, 0) 0 x 0, help text 42011\n"), std::string::npos);

    // Every variable the kit's gauges read has its name and unit.
    struct Named {
        const char* module;
        const char* line;
    };
    // Each entry names its type because the compiler cannot deduce an element type for a loop over
    // bare braced lists.
    for (const Named& named : {
             Named{"tempdial.dll",
                   "350 outside air temperature (double): x 256 = degrees Celsius; read by string 1 shown\n"},
             Named{"tempdial.dll", "335 temperature unit switch (double): 0 shows degrees Fahrenheit, any other value "
                                   "Celsius; read by string 1 second variable\n"},
             Named{"levbank.gau", "128 throttle, engine 1 (double): 0 (bottom, CLOSE) to 16384 (top, OPEN); read by "
                                  "slider 1 vertical\n"},
             Named{"levbank.gau", "234 propeller, engine 4 (double): 0 (bottom, FEATHER) to 16384 (top); read by "
                                  "slider 8 vertical\n"},
             Named{"levbank.gau", "165 mixture, engine 2 (double): 0 (bottom, IDLE CUTOFF) to 16384 (top, RICH); "
                                  "read by slider 10 vertical\n"},
             Named{"hydpress.gau", "150 hydraulic pressure (double): 4096 per dial number, 0 to 20480; read by "
                                   "needle 1 value\n"},
         }) {
        const Finished run = RunCommandHere({"info", QString::fromStdString(KitModule(named.module))});
        EXPECT_NE(run.out.find(named.line), std::string::npos) << named.line << "\nin:\n" << run.out;
    }
}

// The byte offset in the file of `bytes`, which must stand there once.
int OffsetOf(const QByteArray& file, const QByteArray& bytes)
{
    // indexOf gives -1 when nothing is found. The second search starts one byte after the first
    // hit, so even an overlapping copy counts as a duplicate. EXPECT is used because ASSERT cannot
    // appear in a function that returns a value.
    const int at = file.indexOf(bytes);
    EXPECT_GE(at, 0);
    EXPECT_EQ(file.indexOf(bytes, at + 1), -1);
    return at;
}

TEST_F(CommandLine, BadModulesAreReportedWithTheirFileAndExitCode)
{
    QByteArray pe64 = Module("flipbar.gau");
    // In a PE file the four bytes at 0x3C give the offset of the "PE" signature. The signature is
    // four bytes long, so the machine field starts at pe + 4, low byte first.
    const int pe = *reinterpret_cast<const int32_t*>(pe64.constData() + 0x3C);
    pe64[pe + 4] = 0x64;  // machine: x86-64
    pe64[pe + 5] = static_cast<char>(0x86);
    QByteArray unexported = Module("flipbar.gau");
    // The length of 8 takes in the closing zero byte, so only text ending in "Linkage" matches.
    // The new name is equally long, which keeps every offset in the file valid.
    unexported.replace(QByteArray("Linkage\0", 8), QByteArray("Linkagf\0", 8));
    // One flipped bit makes the readout's box 16,777,314 pixels wide.
    QByteArray wide_box = Module("tempdial.dll");
    // The offset is fixed, so this stops the test if a rebuilt module holds something else there,
    // before an unrelated byte is changed.
    ASSERT_EQ(wide_box.mid(2592, 8), QByteArray("\x62\0\0\0\x1d\0\0\0", 8));  // 98 x 29
    // Byte 2595 is the highest of the little-endian width, so flipping its lowest bit adds 2^24:
    // 98 + 16,777,216 = 16,777,314.
    wide_box[2595] = static_cast<char>(wide_box[2595] ^ 0x01);
    // The quadrant's bitmap made 8200 x 18 pixels: the pixels it has hold that, the host draws none so wide.
    QByteArray wide_bitmap = Module("levbank.gau");
    const int info = OffsetOf(wide_bitmap, QByteArray("\x28\0\0\0\x58\x02\0\0\xfb\0\0\0", 12));  // 40, 600, 251
    // Skips the 4-byte header size and overwrites width and height, low byte first: 0x2008 is 8200
    // and 0x12 is 18. That makes 147,600 pixels against the 150,600 of 600 x 251, so the data does
    // not run short and the size limit of 8192 is what has to refuse it.
    wide_bitmap.replace(info + 4, 8, QByteArray("\x08\x20\0\0\x12\0\0\0", 8));
    QDir(dir.path()).mkdir("folder.gau");
    struct Case {
        const char* name;
        QString module;
        int exitCode;
        const char* message;
    };
    // Two outcomes are kept apart: kCannotLoad for a file refused before any module code matters,
    // kModuleFault for a module that loads and then misbehaves or declares something too large. In
    // the host entry message, entries count from 1 and take 4 bytes each, so entry 31 is at (31 -
    // 1) x 4 = 120 = 0x78.
    const Case cases[] = {
        {"missing", dir.filePath("missing.gau"), kCannotLoad, "cannot read the file"},
        {"folder", dir.filePath("folder.gau"), kCannotLoad, "a folder, not a module file"},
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
        {"wide string box", File("widebox.dll", wide_box), kModuleFault,
         "the module faulted: a string element's box of 16777314 x 29 pixels; the host draws boxes of at most 8192 "
         "pixels a side"},
        {"wide bitmap", File("widebitmap.gau", wide_bitmap), kModuleFault,
         "the module faulted: bitmap 4096 of 8200 x 18 pixels; the host draws bitmaps of at most 8192 pixels a side"},
    };
    for (const Case& c : cases) {
        // Both commands must give the same code and message for a bad module, so info has to meet
        // the fault as well, without drawing a picture.
        for (const QStringList& args :
             {QStringList{"info", c.module}, QStringList{"render", c.module, "--png", Png()}}) {
            SCOPED_TRACE(std::string(c.name) + ": " + args.join(' ').toStdString());
            const Finished run = RunCommandHere(args);
            EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            // Position 0 means the message begins with the program's name and the file, so that a
            // script handling several modules can tell which one failed.
            EXPECT_EQ(run.err.find("gaugebench: " + c.module.toStdString() + ": "), 0u) << run.err;
            EXPECT_EQ(run.out, "");
            // A failed render must leave no picture behind. This also keeps the next case from
            // finding one.
            EXPECT_FALSE(QFile::exists(Png()));
        }
    }
    // The program ends with its command's code and message: a module it cannot load, one that faults
    // as it runs, one that declares what it cannot draw.
    for (const Case* c : {&cases[3], &cases[8], &cases[9]}) {
        SCOPED_TRACE(c->name);
        const Finished program = RunGaugebench({"render", c->module, "--png", Png()});
        EXPECT_EQ(program.exitCode, c->exitCode) << program.err;
        EXPECT_NE(program.err.find(c->message), std::string::npos) << program.err;
        EXPECT_EQ(program.out, "");
        EXPECT_FALSE(QFile::exists(Png()));
    }
}

TEST_F(CommandLine, BadCommandLinesSayWhatIsWrongAndGetTheUsage)
{
    const QString levbank = QString::fromStdString(KitModule("levbank.gau"));
    struct Case {
        QStringList args;
        int exitCode;
        // A std::string, not a pointer, because the last case builds its message at run time and a
        // pointer into that temporary would be left dangling.
        std::string message;
    };
    // The checks cover the command's shape, each option's syntax and the values themselves.
    // 307=1.5 is refused because of that token's integer type, although the module given is
    // levbank. The last case is a valid command line whose file cannot be created, so it has its
    // own exit code.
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
        {{"frob"}, kUsage, "no command or module file \"frob\" (the commands: info, render)"},
        {{"frob", levbank}, kUsage, "no command or module file \"frob\""},
        {{"--frob"}, kUsage, "unknown option --frob"},
        {{levbank, levbank}, kUsage, "the window opens one module"},
        {{"render", levbank, "--png", dir.filePath("no/such/folder/gauge.png")},
         kCannotWrite,
         "cannot write " + dir.filePath("no/such/folder/gauge.png").toStdString() + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Finished run = RunCommandHere(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The usage text is required only for mistakes in the command line. An unwritable file is
        // not one, so the text is not asked for there.
        if (c.exitCode == kUsage) {
            EXPECT_NE(run.err.find("usage: gaugebench"), std::string::npos) << run.err;
        }
        EXPECT_EQ(run.out, "");
    }
    // The program ends with its command's code and message.
    for (const Case* c : {&cases[4], &cases[10]}) {
        const Finished program = RunGaugebench(c->args);
        EXPECT_EQ(program.exitCode, c->exitCode);
        EXPECT_NE(program.err.find(c->message), std::string::npos) << program.err;
    }
}

TEST_F(CommandLine, AModuleAloneOrNothingOpensTheWindow)
{
    // The path goes through the command function to the fixture's window opener, which prints it
    // and returns kWindowOpened. With no arguments the opener gets an empty string, hence "window:
    // " with nothing after it.
    const QString levbank = QString::fromStdString(KitModule("levbank.gau"));
    const Finished with_module = RunCommandHere({levbank});
    EXPECT_EQ(with_module.exitCode, kWindowOpened);
    EXPECT_EQ(with_module.out, "window: " + levbank.toStdString() + "\n");
    const Finished empty = RunCommandHere({});
    EXPECT_EQ(empty.exitCode, kWindowOpened);
    EXPECT_EQ(empty.out, "window: \n");
}

TEST_F(CommandLine, HelpNamesTheVariablesAndTheKeyEventTableAndVersionPrintsTheVersion)
{
    const Finished help = RunGaugebench({"--help"});
    EXPECT_EQ(help.exitCode, kSuccess);
    EXPECT_EQ(help.err, "");
    // rfind with position 0 can match only at the very start, so the usage line must come first in
    // the text.
    EXPECT_EQ(help.out.rfind("Usage: gaugebench [MODULE]\n", 0), 0u) << help.out;
    // The newlines around most entries pin whole lines, including the column spacing. Rewording a
    // variable's name or unit in the program means changing them here too.
    for (const char* line :
         {"\n  --log-only         print the key events but let none of them move a variable\n",
          "\n  350 outside air temperature      x 256 = degrees Celsius\n",
          "\n  335 temperature unit switch      0 shows degrees Fahrenheit, any other value Celsius\n",
          "\n  128 throttle, engine 1           0 (bottom, CLOSE) to 16384 (top, OPEN)\n",
          "\n  199 propeller, engine 3          0 (bottom, FEATHER) to 16384 (top)\n",
          "\n  235 mixture, engine 4            0 (bottom, IDLE CUTOFF) to 16384 (top, RICH)\n",
          "\n  307 fuel lamp                    0 off (dark), any other value on (lit)\n",
          "\n  150 hydraulic pressure           4096 per dial number, 0 to 20480\n",
          "\n  65820  sets 128 throttle, engine 1 to the value sent, within 0 to 16384\n",
          "\n  65926  sets 234 propeller, engine 4 to the value sent, within 0 to 16384\n",
          "\n  65919  sets 130 mixture, engine 1 to the value sent, within 0 to 16384\n",
          "\n  65956  sets 307 fuel lamp to 1\n", "\n  65955  sets 307 fuel lamp to 0\n",
          "\nEvery other key event is only printed.\n", "\n  4  a module that faulted"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    // Plain lines a manual page can be made from.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 90u) << line;
        EXPECT_EQ(line.find('\t'), std::string::npos) << line;
    }

    const Finished version = RunCommandHere({"--version"});
    EXPECT_EQ(version.exitCode, kSuccess);
    // The version macro is a string literal joined to its neighbours by the compiler, and the
    // comparison is exact, so nothing else may be printed.
    EXPECT_EQ(version.out, "gaugebench " GAUGEBENCH_VERSION "\n");
}

TEST_F(CommandLine, InfoAndRenderLoadNoGuiLibrary)
{
    // The GUI library would end the program at once on a platform it does not have.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    // Makes the Linux dynamic loader report on stderr the libraries it looks for, which is why the
    // checks below search `err`. The command has to run as its own process, because this test
    // program has Qt loaded itself.
    environment.insert("LD_DEBUG", "libs");
    const QString flipbar = QString::fromStdString(KitModule("flipbar.gau"));
    for (const QStringList& args : {QStringList{"info", flipbar}, QStringList{"render", flipbar, "--png", Png()}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Finished run = RunGaugebench(args, environment);
        EXPECT_EQ(run.exitCode, kSuccess) << run.err;
        // Without a report at all, the search for libQt below would succeed for the wrong reason;
        // finding libpng16 proves that there is one.
        EXPECT_NE(run.err.find("libpng16"), std::string::npos);  // the loader's report is there
        EXPECT_EQ(run.err.find("libQt"), std::string::npos);
    }
}

TEST_F(CommandLine, RenderAcceptsEachTokenInItsOwnType)
{
    // Tokens 128, 150 and 350 are read by other modules of the kit, yet flipbar must accept them
    // without an error. The values also cover the number formats: an integer for 307, an exponent,
    // and a negative fraction, -0.15625 x 256 being -40 degrees Celsius.
    for (const char* setting : {"128=16384", "307=1", "150=1e4", "350=-0.15625"}) {
        const Finished run = RunCommandHere(
            {"render", QString::fromStdString(KitModule("flipbar.gau")), "--set", setting, "--png", Png()});
        EXPECT_EQ(run.exitCode, kSuccess) << setting << ": " << run.err;
    }
}

}  // namespace
}  // namespace gaugebench_test
