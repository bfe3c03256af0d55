#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/link/LinkEvents.h"
#include "core/link/LinkOutcome.h"
#include "core/link/LinkSession.h"
#include "core/link/LinkVersions.h"
#include "core/link/ProgrammingPassword.h"
#include "core/link/RadioImage.h"
#include "core/link/WatchedPrompts.h"
#include "core/model/Document.h"
#include "core/model/InfoFlags.h"
#include "core/platform/Prompts.h"
#include "core/platform/SerialLine.h"
#include "core/platform/Timer.h"
#include "core/text/UiLanguage.h"

namespace tvr7::core {

// Everything the link works with; all owned by the caller (the main window, the command-line
// tool, a test) for the whole run. `events` hears what the link did (may be empty).
struct LinkContext {
    SerialLine& line;
    Timer& waitTimer;  // the 1500 ms answer timer; the engine only enables and disables it
    Prompts& prompts;
    Document& document;
    RadioImage& image;
    LinkVersions& versions;
    InfoFlags& infoFlags;
    ProgrammingPassword& password;
    LinkEventHandler events;
};

inline constexpr int kWaitTimerInterval = 1500;
inline constexpr int kProgramAttempts = 3;

// The link engine: one radio operation at a time, driven only by the line's receive event and
// the answer timer. The operations' step tables (ReadOperation, WriteOperation) run on the
// primitives below; it never sleeps and never polls. Every operation started ends with one
// LinkOutcome, also one that could not start or that another operation took over.
class LinkEngine {
public:
    explicit LinkEngine(LinkContext context);
    ~LinkEngine();
    LinkEngine(const LinkEngine&) = delete;
    LinkEngine& operator=(const LinkEngine&) = delete;

    void setConfiguredPort(int portNumber) { configuredPort_ = portNumber; }
    int configuredPort() const { return configuredPort_; }
    // Hears how each operation ended, once it is idle again (may be empty).
    void setOutcomeHandler(LinkOutcomeHandler handler) { outcomes_ = std::move(handler); }
    void setPolicy(LinkPolicy policy) { policy_ = policy; }
    const LinkPolicy& policy() const { return policy_; }

    const LinkSession& session() const { return session_; }
    LinkSession& session() { return session_; }
    const RadioIdent& ident() const { return ident_; }
    RadioIdent& ident() { return ident_; }
    LinkContext& context() { return context_; }
    bool busy() const { return session_.operation != OperationType::None; }
    // Whether the last operation that ran its exchange ended with success.
    bool lastSucceeded() const { return lastSucceeded_; }
    UiLanguage language() const { return context_.document.language(); }

    // The user stops a read: the answer to the frame in flight is the last one taken, then the
    // port closes and nothing reaches the document. A write goes on to its end.
    void RequestCancel();
    bool cancelRequested() const { return cancelRequested_; }

    void Report(LinkEvent event);
    void ReportOutcome(const LinkOutcome& outcome);
    // The test-data block of a read waits here until the read has succeeded.
    void KeepTestData(const TestDataTable& table) { receivedTestData_ = table; }
    const std::optional<TestDataTable>& receivedTestData() const { return receivedTestData_; }

    // Set-up and tear-down.
    // A running operation that the new one takes over ends as failed.
    void BeginOperation(OperationType operation);
    // Back to idle before the exchange started (or instead of it); the operation ends as failed
    // with the message it showed last.
    void AbandonOperation();
    bool PrepareSession();
    // The OK/Cancel question before a read or write; true on OK, or when the policy asks none.
    bool Confirmed(Msg question);
    void ClosePort();
    // The progress window's load: show it, open the port if needed, start the exchange.
    void ShowProgressAndStart(const Caption& caption);
    void StartExchange();
    void FinishSession(bool success);

    // Frames.
    void SendProgramCommand();
    void SendIdentRequest();
    void SendAck();
    void SendReadCommand(int address, int length);
    void SendDataFrame(int address, std::span<const std::uint8_t> data);
    void SendEnd();
    void SendSectionMark(int section);

    void NextReadBlock();
    // A recognised answer: stop the answer timer and run the operation's step table.
    void Advance();
    void AskRetry();
    void RestartSession();
    void ReportLostConnection();
    void UpdateProgress(int address);

    // The two events.
    void OnReceive(int eventCode);
    void OnWaitTimer();

private:
    void Send(const Bytes& frame, int answerLength);
    void GoIdle();
    static LinkContext WithPrompts(const LinkContext& context, Prompts& prompts);
    // The block plan of the operation, before identification may lower it.
    void SetPlan();
    bool OpenConfiguredPort();
    void TellPortFailure();
    void OnProgramCommandTimeout();
    void RunCompletion();
    void AnnounceCompletion(Msg message);
    // Ends a read the user cancelled; `radioAnswered` when an answer has just come in.
    bool StopsForCancel(bool radioAnswered);

    WatchedPrompts prompts_;
    LinkContext context_;
    LinkOutcomeHandler outcomes_;
    LinkPolicy policy_;
    LinkSession session_;
    RadioIdent ident_;
    int configuredPort_ = 0;
    bool progressShown_ = false;
    bool lastSucceeded_ = false;
    bool cancelRequested_ = false;
    std::optional<TestDataTable> receivedTestData_;
};

// Percent of the way through the plan, rounded to the nearest integer with halves to even.
int ProgressPercent(int address, int endAddress);

// Image bytes 0..511 become FF before a read or write; 512 and up keep their contents.
void ClearLowerImage(RadioImage& image);

}  // namespace tvr7::core
