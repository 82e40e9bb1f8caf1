#pragma once
// Every toast a page's notice shows, in order (a toast that shows again counts again), for
// tests that must hear a notice another one may replace.

#include "widgets/CbNotice.h"

#include <QEvent>
#include <QObject>
#include <QStringList>

class NoticeLog : public QObject
{
public:
    explicit NoticeLog(CbNotice *notice) : m_notice(notice) { notice->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_notice && event->type() == QEvent::Show)
            texts << m_notice->text();
        return false;
    }

private:
    CbNotice *m_notice;
};
