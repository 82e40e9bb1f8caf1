/********************************************************************************
** Form generated from reading UI file 'DMultimediaPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DMULTIMEDIAPAGE_H
#define UI_DMULTIMEDIAPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DMultimediaPage
{
public:
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_8;
    QVBoxLayout *verticalLayout_9;
    QLabel *label_6;
    QGridLayout *gridLayout;
    QRadioButton *radioButton_playOrPause;
    QRadioButton *radioButton_videoStop;
    QRadioButton *radioButton_next;
    QRadioButton *radioButton_previous;
    QRadioButton *radioButton_volAdd;
    QRadioButton *radioButton_volLower;
    QRadioButton *radioButton_mute;
    QRadioButton *radioButton_Player;
    QRadioButton *radioButton_Calculator;
    QRadioButton *radioButton_Computer;
    QRadioButton *radioButton_Email;
    QRadioButton *radioButton_Browser;
    QRadioButton *radioButton_wwwSearch;
    QRadioButton *radioButton_ScreenBrightnessAdd;
    QRadioButton *radioButton_ScreenBrightnessLess;
    QSpacerItem *verticalSpacer;

    void setupUi(QWidget *DMultimediaPage)
    {
        if (DMultimediaPage->objectName().isEmpty())
            DMultimediaPage->setObjectName(QString::fromUtf8("DMultimediaPage"));
        DMultimediaPage->resize(463, 178);
        DMultimediaPage->setStyleSheet(QString::fromUtf8("QRadioButton{color: rgb(158, 158, 158); font: 75 10pt \"Sans Serif\";}\n"
"QRadioButton:checked{color: rgb(255, 143, 31);}\n"
"QRadioButton::indicator:checked{background-color: rgb(255, 143, 31); border-radius: 6px; border: 2px solid white;}\n"
"QLabel{color: rgb(158, 158, 158); font: 75 12pt \"Sans Serif\";}"));
        verticalLayout_2 = new QVBoxLayout(DMultimediaPage);
        verticalLayout_2->setSpacing(9);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(3, 3, 3, 3);
        frame_8 = new QFrame(DMultimediaPage);
        frame_8->setObjectName(QString::fromUtf8("frame_8"));
        frame_8->setFrameShape(QFrame::StyledPanel);
        frame_8->setFrameShadow(QFrame::Raised);
        verticalLayout_9 = new QVBoxLayout(frame_8);
        verticalLayout_9->setSpacing(9);
        verticalLayout_9->setObjectName(QString::fromUtf8("verticalLayout_9"));
        verticalLayout_9->setContentsMargins(0, 0, 0, 0);
        label_6 = new QLabel(frame_8);
        label_6->setObjectName(QString::fromUtf8("label_6"));

        verticalLayout_9->addWidget(label_6);

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        radioButton_playOrPause = new QRadioButton(frame_8);
        radioButton_playOrPause->setObjectName(QString::fromUtf8("radioButton_playOrPause"));

        gridLayout->addWidget(radioButton_playOrPause, 0, 0, 1, 1);

        radioButton_videoStop = new QRadioButton(frame_8);
        radioButton_videoStop->setObjectName(QString::fromUtf8("radioButton_videoStop"));

        gridLayout->addWidget(radioButton_videoStop, 0, 1, 1, 1);

        radioButton_next = new QRadioButton(frame_8);
        radioButton_next->setObjectName(QString::fromUtf8("radioButton_next"));

        gridLayout->addWidget(radioButton_next, 0, 2, 1, 1);

        radioButton_previous = new QRadioButton(frame_8);
        radioButton_previous->setObjectName(QString::fromUtf8("radioButton_previous"));

        gridLayout->addWidget(radioButton_previous, 1, 0, 1, 1);

        radioButton_volAdd = new QRadioButton(frame_8);
        radioButton_volAdd->setObjectName(QString::fromUtf8("radioButton_volAdd"));

        gridLayout->addWidget(radioButton_volAdd, 1, 1, 1, 1);

        radioButton_volLower = new QRadioButton(frame_8);
        radioButton_volLower->setObjectName(QString::fromUtf8("radioButton_volLower"));

        gridLayout->addWidget(radioButton_volLower, 1, 2, 1, 1);

        radioButton_mute = new QRadioButton(frame_8);
        radioButton_mute->setObjectName(QString::fromUtf8("radioButton_mute"));

        gridLayout->addWidget(radioButton_mute, 2, 0, 1, 1);

        radioButton_Player = new QRadioButton(frame_8);
        radioButton_Player->setObjectName(QString::fromUtf8("radioButton_Player"));

        gridLayout->addWidget(radioButton_Player, 2, 1, 1, 1);

        radioButton_Calculator = new QRadioButton(frame_8);
        radioButton_Calculator->setObjectName(QString::fromUtf8("radioButton_Calculator"));

        gridLayout->addWidget(radioButton_Calculator, 2, 2, 1, 1);

        radioButton_Computer = new QRadioButton(frame_8);
        radioButton_Computer->setObjectName(QString::fromUtf8("radioButton_Computer"));

        gridLayout->addWidget(radioButton_Computer, 3, 0, 1, 1);

        radioButton_Email = new QRadioButton(frame_8);
        radioButton_Email->setObjectName(QString::fromUtf8("radioButton_Email"));

        gridLayout->addWidget(radioButton_Email, 3, 1, 1, 1);

        radioButton_Browser = new QRadioButton(frame_8);
        radioButton_Browser->setObjectName(QString::fromUtf8("radioButton_Browser"));

        gridLayout->addWidget(radioButton_Browser, 3, 2, 1, 1);

        radioButton_wwwSearch = new QRadioButton(frame_8);
        radioButton_wwwSearch->setObjectName(QString::fromUtf8("radioButton_wwwSearch"));

        gridLayout->addWidget(radioButton_wwwSearch, 4, 0, 1, 1);

        radioButton_ScreenBrightnessAdd = new QRadioButton(frame_8);
        radioButton_ScreenBrightnessAdd->setObjectName(QString::fromUtf8("radioButton_ScreenBrightnessAdd"));

        gridLayout->addWidget(radioButton_ScreenBrightnessAdd, 4, 1, 1, 1);

        radioButton_ScreenBrightnessLess = new QRadioButton(frame_8);
        radioButton_ScreenBrightnessLess->setObjectName(QString::fromUtf8("radioButton_ScreenBrightnessLess"));

        gridLayout->addWidget(radioButton_ScreenBrightnessLess, 4, 2, 1, 1);


        verticalLayout_9->addLayout(gridLayout);


        verticalLayout_2->addWidget(frame_8);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout_2->addItem(verticalSpacer);


        retranslateUi(DMultimediaPage);

        QMetaObject::connectSlotsByName(DMultimediaPage);
    } // setupUi

    void retranslateUi(QWidget *DMultimediaPage)
    {
        DMultimediaPage->setWindowTitle(QCoreApplication::translate("DMultimediaPage", "DMultimediaPage", nullptr));
        label_6->setText(QCoreApplication::translate("DMultimediaPage", "Multimedia", nullptr));
        radioButton_playOrPause->setText(QCoreApplication::translate("DMultimediaPage", "Play/Pause", nullptr));
        radioButton_videoStop->setText(QCoreApplication::translate("DMultimediaPage", "Stop", nullptr));
        radioButton_next->setText(QCoreApplication::translate("DMultimediaPage", "Next track", nullptr));
        radioButton_previous->setText(QCoreApplication::translate("DMultimediaPage", "Prev track", nullptr));
        radioButton_volAdd->setText(QCoreApplication::translate("DMultimediaPage", "Volume +", nullptr));
        radioButton_volLower->setText(QCoreApplication::translate("DMultimediaPage", "Volume -", nullptr));
        radioButton_mute->setText(QCoreApplication::translate("DMultimediaPage", "Mute", nullptr));
        radioButton_Player->setText(QCoreApplication::translate("DMultimediaPage", "Player", nullptr));
        radioButton_Calculator->setText(QCoreApplication::translate("DMultimediaPage", "Calculator", nullptr));
        radioButton_Computer->setText(QCoreApplication::translate("DMultimediaPage", "Computer", nullptr));
        radioButton_Email->setText(QCoreApplication::translate("DMultimediaPage", "Email", nullptr));
        radioButton_Browser->setText(QCoreApplication::translate("DMultimediaPage", "Browser", nullptr));
        radioButton_wwwSearch->setText(QCoreApplication::translate("DMultimediaPage", "Search", nullptr));
        radioButton_ScreenBrightnessAdd->setText(QCoreApplication::translate("DMultimediaPage", "Screen brightness+", nullptr));
        radioButton_ScreenBrightnessLess->setText(QCoreApplication::translate("DMultimediaPage", "Screen brightness-", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DMultimediaPage: public Ui_DMultimediaPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DMULTIMEDIAPAGE_H
