// How tests answer the program's dialogs: while answering is on, a dialog opens no window; it
// records what it was asked and takes the next answer queued for it, or is dismissed when none is.
#pragma once

#include <QList>
#include <QQueue>

namespace dialog_hooks {

// The screens' tests turn this on for their whole run, so no dialog can ever wait for a person.
void setAnswering(bool on);
bool answering();

} // namespace dialog_hooks

template <class Request, class Answer> class DialogHook {
public:
    void answerNext(Answer answer) { m_answers.enqueue(std::move(answer)); }
    // Every request made while answering was on, oldest first.
    const QList<Request>& asked() const { return m_asked; }
    // How many of those found no answer queued and were dismissed.
    int dismissed() const { return m_dismissed; }
    int queued() const { return int(m_answers.size()); }
    void reset() {
        m_asked.clear();
        m_answers.clear();
        m_dismissed = 0;
    }

    // For the dialog itself: records `request` and yields the queued answer, or `dismissal`.
    Answer take(const Request& request, Answer dismissal) {
        m_asked.append(request);
        if (m_answers.isEmpty()) {
            ++m_dismissed;
            return dismissal;
        }
        return m_answers.dequeue();
    }

private:
    QList<Request> m_asked;
    QQueue<Answer> m_answers;
    int m_dismissed = 0;
};
