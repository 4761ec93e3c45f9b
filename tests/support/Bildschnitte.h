// Picture files cut short, and JPEG headers that claim another size, for the tests of every
// reader of pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace qvr::test {

inline bool IstJpeg(const std::string& bild)
{
    return bild.size() >= 2 && static_cast<unsigned char>(bild[0]) == 0xFF &&
           static_cast<unsigned char>(bild[1]) == 0xD8;
}

// The offsets of the JPEG markers whose segments carry a length, up to the scan's start.
inline std::vector<std::size_t> JpegSegmente(const std::string& bild)
{
    std::vector<std::size_t> segmente;
    std::size_t i = 2;
    while (i + 4 <= bild.size() && static_cast<unsigned char>(bild[i]) == 0xFF) {
        segmente.push_back(i);
        const unsigned char marke = static_cast<unsigned char>(bild[i + 1]);
        const std::size_t laenge = static_cast<std::size_t>(static_cast<unsigned char>(bild[i + 2])) << 8 |
                                   static_cast<unsigned char>(bild[i + 3]);
        i += 2 + laenge;
        if (marke == 0xDA) { // the scan's header: the pixel data follow it
            break;
        }
    }
    return segmente;
}

// Where the header ends and the pixel data begin: behind the BMP's file and info header, or
// behind the JPEG's scan header.
inline std::size_t KopfEnde(const std::string& bild)
{
    if (IstJpeg(bild)) {
        const std::size_t scan = JpegSegmente(bild).back();
        return scan + 2 +
               (static_cast<std::size_t>(static_cast<unsigned char>(bild[scan + 2])) << 8 |
                static_cast<unsigned char>(bild[scan + 3]));
    }
    std::uint32_t info = 0;
    std::memcpy(&info, bild.data() + 14, sizeof(info));
    return 14 + info;
}

// The lengths a picture is cut to: within its header, just behind it, amid the pixel rows, one
// byte short.
inline std::vector<std::size_t> Schnitte(const std::string& bild)
{
    const std::size_t kopf = KopfEnde(bild);
    EXPECT_LT(kopf, bild.size());
    return {kopf / 2, kopf, (kopf + bild.size()) / 2, bild.size() - 1};
}

// The JPEG with the size its frame header claims set to `breite` x `hoehe`; the data stay those
// of the picture's own size.
inline std::string MitJpegGroesse(std::string jpeg, std::uint16_t breite, std::uint16_t hoehe)
{
    for (const std::size_t i : JpegSegmente(jpeg)) {
        const unsigned char marke = static_cast<unsigned char>(jpeg[i + 1]);
        if (marke >= 0xC0 && marke <= 0xC2) { // baseline, extended or progressive frame
            jpeg[i + 5] = static_cast<char>(hoehe >> 8);
            jpeg[i + 6] = static_cast<char>(hoehe & 0xFF);
            jpeg[i + 7] = static_cast<char>(breite >> 8);
            jpeg[i + 8] = static_cast<char>(breite & 0xFF);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

} // namespace qvr::test
