// Read-aloud: the selected text, else the whole document, spoken with the desktop's speech
// service; one toggle starts, pauses and resumes it.
#include "Platform/Speech.h"

#include <QLocale>
#include <QPointer>

#include "AppPreferences.h"
#include "Document/DocumentModel.h"
#include "Localization/L10n.h"

namespace tessary {

namespace {

bool hasWords(const QString& text) { return !text.trimmed().isEmpty(); }

// The whole text of a document; empty when it does not open, stays locked or has no text.
QString documentText(const EngineBytes& bytes, const std::optional<QString>& password) {
  const platform::PdfDocumentRef document = platform::PdfDocument::open(bytes);
  if (!document) return {};
  // The settled bytes of a protected document keep their encryption.
  if (document->isLocked() && !(password && document->unlock(*password))) return {};
  return document->string();
}

}  // namespace

void DocumentModel::toggleSpeech() {
  // The synthesizer's own state decides; the published flags follow it.
  if (!speechSynthesizer_ || !speechSynthesizer_->isSpeaking()) {
    startSpeaking();
  } else if (speechSynthesizer_->isPaused()) {
    speechSynthesizer_->resume();
    isSpeechPaused_ = false;
    emitChanged();
  } else {
    speechSynthesizer_->pause();
    isSpeechPaused_ = true;
    emitChanged();
  }
}

void DocumentModel::stopSpeech() {
  if (speechSynthesizer_) speechSynthesizer_->stop();
  if (!isSpeaking_ && !isSpeechPaused_) return;
  isSpeaking_ = false;
  isSpeechPaused_ = false;
  emitChanged();
}

void DocumentModel::startSpeaking() {
  if (pdfView_) {
    const QString selected = pdfView_->currentSelection().string();
    // Spoken as selected, leading spaces and all; a selection of blanks reads the document.
    if (hasWords(selected)) {
      speak(selected);
      return;
    }
  }
  const std::optional<EngineBytes> bytes = settledData();
  if (!bytes) {
    setStatusMessage(ToolRunState::failure(L("speak.noText")));
    return;
  }
  setStatusMessage(ToolRunState::processing());
  platform::Background::run(
      this, [bytes = *bytes, password = openPassword_] { return documentText(bytes, password); },
      [self = QPointer<DocumentModel>(this)](QString text) {
        if (self) self->speak(text);
      });
}

void DocumentModel::speak(const QString& text) {
  if (!hasWords(text)) {
    setStatusMessage(ToolRunState::failure(L("speak.noText")));
    return;
  }
  if (!speechSynthesizer_) {
    speechSynthesizer_ = std::make_unique<platform::SpeechSynthesizer>();
    connect(
        speechSynthesizer_.get(), &platform::SpeechSynthesizer::finished, this,
        [this] {
          // An end reported after the next utterance began belongs to the one it replaced.
          if (speechSynthesizer_->isSpeaking()) return;
          if (!isSpeaking_ && !isSpeechPaused_) return;
          isSpeaking_ = false;
          isSpeechPaused_ = false;
          emitChanged();
        },
        Qt::QueuedConnection);
  }
  const std::optional<QString> language = AppPreferences::shared().languageOverride();
  speechSynthesizer_->speak(text, language ? *language : QLocale::system().name());
  isSpeaking_ = true;
  isSpeechPaused_ = false;
  statusMessage_ = ToolRunState::success(L("speak.started"));
  emitChanged();
}

}  // namespace tessary
