#pragma once

#include <algorithm>
#include <string>

#include "DocumentFixture.h"
#include "core/link/ImageCodec.h"

namespace tvr7::test {

// A new UHF document and the image as the write command hands it to the encoder: bytes 0..511
// FF, the rest as at program start.
class ImageCodecFixture : public DocumentFixture {
protected:
    ImageCodecFixture() { std::fill(image.begin(), image.begin() + 512, std::uint8_t{0xFF}); }

    // A channel as the editors create it at a position of group 1.
    static core::ChannelRecord NewChannel(int position, const std::string& rx) {
        core::ChannelRecord c;
        c.channelNumber = static_cast<std::int16_t>(position);
        c.FreDataOK = 1;
        c.rxFrequency.assign(rx);
        c.txFrequency.assign(rx);
        c.txNotEntered = 1;
        c.decodeTone.assign("FFFF");
        c.encodeTone.assign("FFFF");
        c.txPower = 1;
        c.channelSpacing = 1;
        c.scanAdd = 1;
        return c;
    }

    core::ChannelRecord& AddChannel(int position, const std::string& rx = "43812500") {
        core::RadioData& r = document.WorkingRecord;
        core::ChannelRecord& c = r.channels[static_cast<std::size_t>(r.channelCount++)];
        c = NewChannel(position, rx);
        return c;
    }

    core::RadioImage image{};
    core::InfoFlags infoFlags;
};

}  // namespace tvr7::test
