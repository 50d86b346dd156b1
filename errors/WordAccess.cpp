#include "errors/WordAccess.h"

#include "errors/Library.h"
#include "errors/Prompts.h"
#include "platform/automation/Error.h"
#include "platform/forms/Twips.h"

#include <QWidget>

#include <mutex>

namespace quillo::errors {

namespace {

// The process's running Word, like the running-object table: held weakly, so
// that a closed document window is not kept alive by the error library.
std::mutex runningMutex;
std::weak_ptr<WordApplication> running;

// The library's kept Word application, with the number of error-report
// objects that started it: it is let go only when the last of them ends, so
// that an object that ends does not take Word away from one still alive.
struct KeptWord {
    WordApplicationPtr word;
    int holders = 0;
};

KeptWord& kept() { return context().state<KeptWord>(); }

}  // namespace

WordApplicationPtr runningWordApplication()
{
    std::lock_guard lock(runningMutex);
    return running.lock();
}

void setRunningWordApplication(WordApplicationPtr word)
{
    std::lock_guard lock(runningMutex);
    running = word;
}

namespace CommonWordInteractionFunctions {

void Initialize(WordApplicationPtr word)
{
    if (!word)
        throw Error(12345, QStringLiteral("word cannot be nothing"), QStringLiteral("CommonWordInteractionFunctions"));
    auto& k = kept();
    k.word = std::move(word);
    ++k.holders;
}

void Terminate()
{
    auto& k = kept();
    if (k.holders > 0)
        --k.holders;
    if (k.holders == 0)
        k.word.reset();
}

WordApplicationPtr Application() { return kept().word; }

QList<WordAddIn> AddIns()
{
    auto word = Application();
    if (!word)
        throw Error::objectRequired(QStringLiteral("CommonWordInteractionFunctions"));
    return word->addIns();
}

void GuaranteedVisibleMsgBox(const QString& prompt, const QString& title)
{
    auto word = Application();
    QWidget* window = word ? word->window() : nullptr;
    if (window && window->isMaximized()) {
        window->hide();
        prompts().message(prompt, title);
        window->show();
    } else if (window && !window->isMinimized()) {
        const int oldLeft = window->x();
        window->show();
        window->move(forms::twipsToPixels(-10000), window->y());
        prompts().message(prompt, title);
        window->move(oldLeft, window->y());
    } else {
        prompts().message(prompt, title);
    }
}

}  // namespace CommonWordInteractionFunctions

}  // namespace quillo::errors
