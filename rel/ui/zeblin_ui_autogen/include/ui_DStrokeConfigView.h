/********************************************************************************
** Form generated from reading UI file 'DStrokeConfigView.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DSTROKECONFIGVIEW_H
#define UI_DSTROKECONFIGVIEW_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include "app/widgets/MySlider.h"

QT_BEGIN_NAMESPACE

class Ui_DStrokeConfigView
{
public:
    QVBoxLayout *verticalLayout;
    QFrame *frame_Bg666;
    QVBoxLayout *verticalLayout_2;
    QFrame *frame_Title;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;
    QPushButton *pushButton_Close;
    QFrame *frame_2;
    QVBoxLayout *verticalLayout_3;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label;
    QFrame *frame_3;
    QHBoxLayout *horizontalLayout_2;
    MySlider *horizontalSlider_StrokeView;
    QLabel *label_StrokeView;

    void setupUi(QWidget *DStrokeConfigView)
    {
        if (DStrokeConfigView->objectName().isEmpty())
            DStrokeConfigView->setObjectName(QString::fromUtf8("DStrokeConfigView"));
        DStrokeConfigView->resize(448, 151);
        DStrokeConfigView->setWindowTitle(QString::fromUtf8("DStrokeConfigView"));
        verticalLayout = new QVBoxLayout(DStrokeConfigView);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        frame_Bg666 = new QFrame(DStrokeConfigView);
        frame_Bg666->setObjectName(QString::fromUtf8("frame_Bg666"));
        frame_Bg666->setFrameShape(QFrame::StyledPanel);
        frame_Bg666->setFrameShadow(QFrame::Raised);
        verticalLayout_2 = new QVBoxLayout(frame_Bg666);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        frame_Title = new QFrame(frame_Bg666);
        frame_Title->setObjectName(QString::fromUtf8("frame_Title"));
        frame_Title->setMinimumSize(QSize(0, 30));
        frame_Title->setMaximumSize(QSize(16777215, 30));
        frame_Title->setFrameShape(QFrame::StyledPanel);
        frame_Title->setFrameShadow(QFrame::Raised);
        horizontalLayout = new QHBoxLayout(frame_Title);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(35, 3, 12, 3);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer_2);

        pushButton_Close = new QPushButton(frame_Title);
        pushButton_Close->setObjectName(QString::fromUtf8("pushButton_Close"));
        pushButton_Close->setMinimumSize(QSize(20, 20));
        pushButton_Close->setMaximumSize(QSize(20, 20));
        pushButton_Close->setText(QString::fromUtf8(""));

        horizontalLayout->addWidget(pushButton_Close);


        verticalLayout_2->addWidget(frame_Title);

        frame_2 = new QFrame(frame_Bg666);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::StyledPanel);
        frame_2->setFrameShadow(QFrame::Raised);
        verticalLayout_3 = new QVBoxLayout(frame_2);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(-1, 0, -1, -1);
        frame = new QFrame(frame_2);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        horizontalLayout_3 = new QHBoxLayout(frame);
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setObjectName(QString::fromUtf8("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(-1, 0, -1, 0);
        label = new QLabel(frame);
        label->setObjectName(QString::fromUtf8("label"));
        label->setWordWrap(true);

        horizontalLayout_3->addWidget(label);


        verticalLayout_3->addWidget(frame);

        frame_3 = new QFrame(frame_2);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::StyledPanel);
        frame_3->setFrameShadow(QFrame::Raised);
        horizontalLayout_2 = new QHBoxLayout(frame_3);
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(-1, 3, 3, 3);
        horizontalSlider_StrokeView = new MySlider(frame_3);
        horizontalSlider_StrokeView->setObjectName(QString::fromUtf8("horizontalSlider_StrokeView"));
        horizontalSlider_StrokeView->setOrientation(Qt::Horizontal);

        horizontalLayout_2->addWidget(horizontalSlider_StrokeView);

        label_StrokeView = new QLabel(frame_3);
        label_StrokeView->setObjectName(QString::fromUtf8("label_StrokeView"));
        label_StrokeView->setMinimumSize(QSize(55, 0));
        label_StrokeView->setMaximumSize(QSize(55, 16777215));
        label_StrokeView->setText(QString::fromUtf8("4.0mm"));

        horizontalLayout_2->addWidget(label_StrokeView);


        verticalLayout_3->addWidget(frame_3);


        verticalLayout_2->addWidget(frame_2);


        verticalLayout->addWidget(frame_Bg666);


        retranslateUi(DStrokeConfigView);

        QMetaObject::connectSlotsByName(DStrokeConfigView);
    } // setupUi

    void retranslateUi(QWidget *DStrokeConfigView)
    {
        label->setText(QCoreApplication::translate("DStrokeConfigView", "Trigger points for DKS actions", nullptr));
        (void)DStrokeConfigView;
    } // retranslateUi

};

namespace Ui {
    class DStrokeConfigView: public Ui_DStrokeConfigView {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DSTROKECONFIGVIEW_H
