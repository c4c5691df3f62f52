// Cutting and parsing one data line under random settings: the first bytes
// choose the column ranges, the method and the flags, the rest is the line.

#include "base/Error.h"
#include "import/EntryParser.h"

#include <cstdint>

using namespace astrolathe;

// Fills a fresh SettingsModel from a fixed 30-byte header, then gives one EntryParser::parse call
// the remaining bytes, decoded as UTF-8, as the line. Header bytes 0 to 25 fill the thirteen Start
// and End boxes with signed values from -128 to 127, so negative, zero and reversed ranges are all
// reached. Byte 26 holds four option flags and the two-bit colour method. Bytes 27 to 29 set the
// first custom colour's index and its low and high bounds. An Error from the parser counts as a
// normal outcome; only a crash or a sanitizer report fails the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kHeader = 30;
    // Shorter inputs are skipped because the header reads data[0] to data[29] without further
    // checks.
    if (size < kHeader)
        return 0;
    SettingsModel model;
    const SettingId boxes[] = {
        setting("Ed_Name_Start"),        setting("Ed_Name_End"),        setting("Ed_OtherNames_Start"),
        setting("Ed_OtherNames_End"),    setting("Ed_RAH_Start"),       setting("Ed_RAH_End"),
        setting("Ed_RAM_Start"),         setting("Ed_RAM_End"),         setting("Ed_RAS_Start"),
        setting("Ed_RAS_End"),           setting("Ed_DecD_Start"),      setting("Ed_DecD_End"),
        setting("Ed_DecM_Start"),        setting("Ed_DecM_End"),        setting("Ed_DecS_Start"),
        setting("Ed_DecS_End"),          setting("Ed_Dist_Start"),      setting("Ed_Dist_End"),
        setting("Ed_SpectraType_Start"), setting("Ed_SpectraType_End"), setting("Ed_FloatV_Start"),
        setting("Ed_FloatV_End"),        setting("Ed_String1_Start"),   setting("Ed_String1_End"),
        setting("Ed_String2_Start"),     setting("Ed_String2_End")};
    std::size_t i = 0;
    // The cast through int8_t makes a byte of 200 the column -56, so invalid ranges are exercised
    // as well as real ones.
    for (const SettingId box : boxes)
        model.setText(box, QString::number(static_cast<int>(static_cast<std::int8_t>(data[i++]))));
    const std::uint8_t flags = data[i++];
    model.setChecked(setting("ChBx_NamesToLowerCase"), flags & 1);
    model.setChecked(setting("ChBx_DimensionlessHParameter"), flags & 2);
    model.setChecked(setting("RB_DistU_z"), flags & 4);
    model.setChecked(setting("RB_Equ_RAD"), flags & 8);
    const SettingId methods[] = {setting("RB_CSph_Default"), setting("RB_CSph_SpectraType"),
                                 setting("RB_CSph_CustomRange_FloatV"),
                                 setting("RB_CSph_CustomRange_String1")};
    // Bits 4 and 5 pick one of the four methods: flags 0x30 gives index 3, the String1 custom
    // range; bits 6 and 7 are not used.
    model.setChecked(methods[(flags >> 4) & 3], true);
    model.setIndex(setting("CBx_CustomColor01"), data[i++] % 20);
    // Low spans -128 to 127 and high 0 to 255, so low can lie above or below high; a byte of 10
    // gives a low of -118.
    model.setText(setting("Ed_CustomColor01_Low"), QString::number(static_cast<int>(data[i++]) - 128));
    model.setText(setting("Ed_CustomColor01_High"), QString::number(static_cast<int>(data[i++])));

    ObjectEntry entry;
    entry.Line = QString::fromUtf8(reinterpret_cast<const char*>(data + kHeader),
                                   static_cast<qsizetype>(size - kHeader));
    const NumberFormat format(u'.');
    const QString before;
    const QString* status = &before;
    // Error is how the parser rejects a line, so it is swallowed here.
    try {
        EntryParser(model, format).parse(entry, status);
    } catch (const Error&) {
    }
    return 0;
}
