// Pictures from outside, decoded and scaled as the window and the command line do: a selector byte
// (the thumbnail's height, 1 to 64), then the bytes. Besides "no crash, no leak, no undefined
// behaviour": a thumbnail is that high, or four times as wide when wider, and in the format the
// bytes begin with; a refusal is a NoPicture problem with its reason; and SafeSvg's rewrite of an
// SVG it takes is taken again unchanged, so nothing it drops can come back.
#include "FuzzCheck.h"
#include "PictureDecoder.h"
#include "SafeSvg.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // SVG text needs the font database, which only a GUI application has.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int height = 1 + data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Result<Thumbnail> thumbnail = decodeThumbnail(bytes, height);
    if (thumbnail) {
        const QSize drawn = thumbnail->image.size();
        // As high as asked, or as wide as allowed.
        FUZZ_CHECK(drawn.width() >= 1 && drawn.height() >= 1);
        FUZZ_CHECK(drawn.height() <= height && drawn.width() <= height * PictureLimits::MaxAspect);
        FUZZ_CHECK(drawn.height() == height || drawn.width() == height * PictureLimits::MaxAspect);
        FUZZ_CHECK(PictureFormatDescription::sniff(bytes) == thumbnail->format);
    } else {
        FUZZ_CHECK(thumbnail.error().what == Problem::What::NoPicture);
        FUZZ_CHECK(!thumbnail.error().reason.isEmpty());
    }
    if (PictureFormatDescription::sniff(bytes) == PictureFormat::Svg) {
        const std::variant<QByteArray, QString> once = SafeSvg::rewrite(bytes);
        if (const QByteArray *rewritten = std::get_if<QByteArray>(&once)) {
            const std::variant<QByteArray, QString> twice = SafeSvg::rewrite(*rewritten);
            FUZZ_CHECK(std::holds_alternative<QByteArray>(twice));
            FUZZ_CHECK_EQ(std::get<QByteArray>(twice), *rewritten);
        }
    }
    return 0;
}
