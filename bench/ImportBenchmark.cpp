// The whole import run over a full table (5800 data lines, all thirteen fields
// on, a gradient colour method) beside its floor: reading the same table line by
// line and writing a file of the datafile's size.

#include "base/TextFile.h"
#include "datafile/DatafileWriter.h"
#include "render/SkyMap.h"
#include "render/View3D.h"
#include "run/ImportRun.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace astrolathe {
namespace {

//          1         2         3         4         5         6         7         8
// 12345678901234567890123456789012345678901234567890123456789012345678901234567890123456
// NGC 00001  UGC 00001     12 34 56.78 -45 12 34.5   12.345 G2V   13.21 Sc    note 00001
QByteArray generatedTable()
{
    QByteArray table = "Name       Other names   RA          Dec          Dist   Type  Mag   Class Note\n";
    for (int i = 1; i <= kMaxDataLines; ++i) {
        const QByteArray n = QByteArray::number(i).rightJustified(5, '0');
        table += "NGC " + n + "  UGC " + n + "     " + QByteArray::number(i % 24).rightJustified(2, '0') +
                 " " + QByteArray::number(i % 60).rightJustified(2, '0') + " 56.78 " + (i % 2 ? "-" : "+") +
                 QByteArray::number(i % 90).rightJustified(2, '0') + " 12 34.5   " +
                 QByteArray::number(i * 0.37, 'f', 3).rightJustified(6, ' ').left(6) + " G2V   " +
                 QByteArray::number(10 + (i % 700) / 100.0, 'f', 2) + " Sc    note " + n + "\n";
    }
    return table;
}

void configure(SettingsModel& model)
{
    const std::pair<SettingId, const char*> ranges[] = {
        {setting("Ed_LinesToSkip"), "1"},      {setting("Ed_Name_Start"), "1"},
        {setting("Ed_Name_End"), "9"},         {setting("Ed_OtherNames_Start"), "12"},
        {setting("Ed_OtherNames_End"), "20"},  {setting("Ed_RAH_Start"), "26"},
        {setting("Ed_RAH_End"), "27"},         {setting("Ed_RAM_Start"), "29"},
        {setting("Ed_RAM_End"), "30"},         {setting("Ed_RAS_Start"), "32"},
        {setting("Ed_RAS_End"), "36"},         {setting("Ed_DecD_Start"), "38"},
        {setting("Ed_DecD_End"), "40"},        {setting("Ed_DecM_Start"), "42"},
        {setting("Ed_DecM_End"), "43"},        {setting("Ed_DecS_Start"), "45"},
        {setting("Ed_DecS_End"), "48"},        {setting("Ed_Dist_Start"), "52"},
        {setting("Ed_Dist_End"), "57"},        {setting("Ed_SpectraType_Start"), "59"},
        {setting("Ed_SpectraType_End"), "63"}, {setting("Ed_FloatV_Start"), "65"},
        {setting("Ed_FloatV_End"), "69"},      {setting("Ed_String1_Start"), "71"},
        {setting("Ed_String1_End"), "75"},     {setting("Ed_String2_Start"), "77"},
        {setting("Ed_String2_End"), "86"},     {setting("Ed_EnterInputFile"), "table.txt"},
    };
    for (const auto& [id, text] : ranges)
        model.setText(id, QString::fromLatin1(text));
    model.setChecked(setting("RB_CSph_FloatV_PurpleLow"), true);
}

struct Workspace {
    Workspace()
    {
        QFile file(folder.filePath(QStringLiteral("table.txt")));
        file.open(QIODevice::WriteOnly);
        file.write(generatedTable());
    }
    QTemporaryDir dir;
    TableFolder folder{dir.path()};
};

void BM_ImportRun(benchmark::State& state)
{
    Workspace workspace;
    SettingsModel model;
    configure(model);
    const NumberFormat format(u'.');
    for (auto _ : state)
        runImport(model, workspace.folder, format);
    state.counters["datafile_bytes"] =
        static_cast<double>(QFileInfo(workspace.folder.filePath(QStringLiteral("OUT_Galaxy.txt"))).size());
    state.counters["status"] = model.labelText(label("Lb_ReadStatus")).endsWith(u"String2 OK");
}

void BM_ReadAndWriteFloor(benchmark::State& state)
{
    Workspace workspace;
    SettingsModel model;
    configure(model);
    runImport(model, workspace.folder, NumberFormat(u'.'));
    const QByteArray datafileSized(
        QFileInfo(workspace.folder.filePath(QStringLiteral("OUT_Galaxy.txt"))).size(), 'x');
    for (auto _ : state) {
        const std::unique_ptr<QIODevice> file =
            openForReading(workspace.folder.filePath(QStringLiteral("table.txt")));
        LineReader reader(*file);
        qsizetype characters = 0;
        while (!reader.atEnd())
            characters += reader.readLine().size();
        benchmark::DoNotOptimize(characters);
        saveFile(workspace.folder.filePath(QStringLiteral("floor.txt")), datafileSized);
    }
}

// Drawing the sky map and summary of a full run (5800 objects) at the size
// the batch program writes.
void BM_SkyMap(benchmark::State& state)
{
    Workspace workspace;
    SettingsModel model;
    configure(model);
    const SkyMap map(skyDataOf(runImport(model, workspace.folder, NumberFormat(u'.'))));
    for (auto _ : state) {
        QImage picture = map.image(QSize(1600, 900));
        benchmark::DoNotOptimize(picture.bits());
    }
    state.counters["objects"] = static_cast<double>(map.data().objects.size());
}

// One frame of the 3D view of a full run (5800 objects) at the size the
// batch program writes: turning the view in the window draws one per move,
// so it has to take less than 16 ms for sixty frames a second. The argument
// picks the frame: 0 the default view, 1 turned and tipped under the
// logarithmic scale, 2 the default view on a screen at 200 % (four times the pixels).
void BM_View3DFrame(benchmark::State& state)
{
    Workspace workspace;
    SettingsModel model;
    configure(model);
    const View3D view(skyDataOf(runImport(model, workspace.folder, NumberFormat(u'.'))));
    ViewCamera camera;
    if (state.range(0) == 1) {
        camera.turnBy(35);
        camera.tiltBy(60);
        camera.scale = RadialScale::Logarithmic;
    }
    const int ratio = state.range(0) == 2 ? 2 : 1;
    QImage picture(1600 * ratio, 900 * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&picture);
        view.paint(painter, QRectF(0, 0, 1600, 900), camera);
        painter.end();
        benchmark::DoNotOptimize(picture.bits());
    }
    state.counters["objects"] = static_cast<double>(view.points().size());
}

BENCHMARK(BM_ImportRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_View3DFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace astrolathe

// Drawing text needs a QGuiApplication; it runs on the offscreen platform.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
