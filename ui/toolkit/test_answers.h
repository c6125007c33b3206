#pragma once
// The test mode that the message box and file dialog wrappers share: while it is on, every
// request is recorded instead of shown and answered from a queue.

#include <QList>
#include <QQueue>

#include <utility>

namespace kasuberu {

template <typename Request, typename Reply> class TestAnswers
{
public:
    void Reset(bool on);
    bool On() const { return m_on; }
    void Enqueue(const Reply& reply) { m_replies.enqueue(reply); }
    QList<Request> TakeShown() { return std::exchange(m_shown, {}); }
    // Records the request and returns the next queued reply, or fallback when none is left.
    Reply Answer(const Request& request, const Reply& fallback);

private:
    bool m_on = false;
    QQueue<Reply> m_replies;
    QList<Request> m_shown;
};

template <typename Request, typename Reply> void TestAnswers<Request, Reply>::Reset(bool on)
{
    m_on = on;
    m_replies.clear();
    m_shown.clear();
}

template <typename Request, typename Reply>
Reply TestAnswers<Request, Reply>::Answer(const Request& request, const Reply& fallback)
{
    m_shown.append(request);
    return m_replies.isEmpty() ? fallback : m_replies.dequeue();
}

} // namespace kasuberu
