/*
 * Fills the channel detail window's texts from one channel record. Frequencies pass through the
 * document's display conversion, and tone codes become tone-list texts. The other lists take the
 * stored value as the entry index. Busy lock-out and reverse are checked against the channel's
 * other fields before they are shown.
 */
#include "core/view/ChannelTexts.h"

#include "core/model/Document.h"
#include "core/model/Frequency.h"
#include "core/model/Tones.h"
#include "core/text/ChannelCaptions.h"

namespace tvr7::core {

namespace {

// The tone's text is kept beside its list position, so a code that is absent from the list still
// shows its text.
ShownList ToneShown(const FixedText<4>& code, UiLanguage language) {
    const std::vector<std::string>& items = ToneList(language);
    std::string text = ToneTextFromCode(code.fieldText(), language);
    ShownList list{items, EntryOfText(items, text), text};
    return list;
}

}  // namespace

ChannelTexts ShowChannelTexts(const Document& document, const ChannelRecord& channel,
                              UiLanguage language) {
    ChannelTexts shown;
    shown.rxFrequency = StoredToDisplay(document, channel.rxFrequency.fieldText());
    shown.txFrequency = StoredToDisplay(document, channel.txFrequency.fieldText());
    shown.decodeTone = ToneShown(channel.decodeTone, language);
    shown.encodeTone = ToneShown(channel.encodeTone, language);
    shown.optSignal = SelectEntry(DetailOptSignalItems(language), channel.optSignal,
                                  CaptionAt(OptSignalCaptions(language), channel.optSignal));
    bool decodeSet = shown.decodeTone.text != NoneCaption(language);
    bool optSet = shown.optSignal.current() != OptSignalCaptions(language)[0];

    shown.txPower = SelectEntry(TxPowerCaptions(language), channel.txPower);
    shown.spacing = SelectEntry(ChannelSpacingCaptions(language), channel.channelSpacing);
    // Lock-out on a signal the channel does not have falls back to Off.
    int lockout = channel.busyLockout;
    // The highest allowed value is 1 plus one for each signal that is set. With a decode tone and
    // no optional signal the limit is 2, so a stored 3 shows as 0.
    if (lockout > 1 + (decodeSet ? 1 : 0) + (optSet ? 1 : 0)) lockout = 0;
    shown.busyLockout = SelectEntry(DetailBusyLockoutItems(language, decodeSet), lockout,
                                    CaptionAt(BusyLockoutCaptions(language), lockout));
    shown.pttId = SelectEntryOrFirst(PttIdCaptions(language), channel.pttId);
    shown.signalRelation =
        SelectEntryOrFirst(SignalRelationItems(language), channel.signalRelation);
    shown.call1 = SelectEntryOrFirst(CallItems(language), channel.callCode1);
    shown.call2 = SelectEntryOrFirst(CallItems(language), channel.callCode2);

    shown.scanAdd = channel.scanAdd != 0;
    // Reverse follows the displayed transmit frequency: an empty text disables it and clears its
    // check, whatever the record holds.
    shown.reverseEnabled = !shown.txFrequency.empty();
    shown.reverse = channel.reverse != 0 && shown.reverseEnabled;
    shown.talkAround = channel.talkAround != 0;
    return shown;
}

}  // namespace tvr7::core
