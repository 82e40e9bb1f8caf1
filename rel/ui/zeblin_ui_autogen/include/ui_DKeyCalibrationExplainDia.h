/********************************************************************************
** Form generated from reading UI file 'DKeyCalibrationExplainDia.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DKEYCALIBRATIONEXPLAINDIA_H
#define UI_DKEYCALIBRATIONEXPLAINDIA_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DKeyCalibrationExplainDia
{
public:
    QVBoxLayout *verticalLayout;
    QStackedWidget *stackedWidget;
    QWidget *page_1;
    QVBoxLayout *verticalLayout_p0;
    QFrame *frame;
    QVBoxLayout *verticalLayout_f0;
    QLabel *label_1;
    QLabel *label_2;
    QLabel *label_3;
    QLabel *label_4;
    QLabel *label_5;
    QWidget *page_2;
    QVBoxLayout *verticalLayout_p1;
    QFrame *frame_2;
    QVBoxLayout *verticalLayout_f1;
    QLabel *label_6;
    QWidget *page_3;
    QVBoxLayout *verticalLayout_p2;
    QFrame *frame_3;
    QVBoxLayout *verticalLayout_f2;
    QLabel *label_7;
    QWidget *page_4;
    QVBoxLayout *verticalLayout_p3;
    QFrame *frame_4;
    QVBoxLayout *verticalLayout_f3;
    QLabel *label_8;

    void setupUi(QWidget *DKeyCalibrationExplainDia)
    {
        if (DKeyCalibrationExplainDia->objectName().isEmpty())
            DKeyCalibrationExplainDia->setObjectName(QString::fromUtf8("DKeyCalibrationExplainDia"));
        DKeyCalibrationExplainDia->resize(330, 163);
        DKeyCalibrationExplainDia->setStyleSheet(QString::fromUtf8("QLabel\n"
"{	\n"
"	font: 75 10pt \"\345\276\256\350\275\257\351\233\205\351\273\221\";\n"
"	color: rgb(204, 204, 204);\n"
"}"));
        verticalLayout = new QVBoxLayout(DKeyCalibrationExplainDia);
        verticalLayout->setSpacing(3);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(5, 5, 5, 5);
        stackedWidget = new QStackedWidget(DKeyCalibrationExplainDia);
        stackedWidget->setObjectName(QString::fromUtf8("stackedWidget"));
        page_1 = new QWidget();
        page_1->setObjectName(QString::fromUtf8("page_1"));
        verticalLayout_p0 = new QVBoxLayout(page_1);
        verticalLayout_p0->setSpacing(0);
        verticalLayout_p0->setObjectName(QString::fromUtf8("verticalLayout_p0"));
        verticalLayout_p0->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(page_1);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setStyleSheet(QString::fromUtf8("QFrame#frame\n"
"{\n"
"	border-color: rgb(47, 149, 24);\n"
" 	border: 0px solid rgb(152, 52, 52);\n"
"	border-radius:6px;\n"
"}\n"
"\n"
""));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        verticalLayout_f0 = new QVBoxLayout(frame);
        verticalLayout_f0->setSpacing(3);
        verticalLayout_f0->setObjectName(QString::fromUtf8("verticalLayout_f0"));
        verticalLayout_f0->setContentsMargins(0, 0, 0, 0);
        label_1 = new QLabel(frame);
        label_1->setObjectName(QString::fromUtf8("label_1"));
        label_1->setWordWrap(true);

        verticalLayout_f0->addWidget(label_1);

        label_2 = new QLabel(frame);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setWordWrap(true);

        verticalLayout_f0->addWidget(label_2);

        label_3 = new QLabel(frame);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setWordWrap(true);

        verticalLayout_f0->addWidget(label_3);

        label_4 = new QLabel(frame);
        label_4->setObjectName(QString::fromUtf8("label_4"));
        label_4->setWordWrap(true);

        verticalLayout_f0->addWidget(label_4);

        label_5 = new QLabel(frame);
        label_5->setObjectName(QString::fromUtf8("label_5"));
        label_5->setWordWrap(true);

        verticalLayout_f0->addWidget(label_5);


        verticalLayout_p0->addWidget(frame);

        stackedWidget->addWidget(page_1);
        page_2 = new QWidget();
        page_2->setObjectName(QString::fromUtf8("page_2"));
        verticalLayout_p1 = new QVBoxLayout(page_2);
        verticalLayout_p1->setSpacing(6);
        verticalLayout_p1->setObjectName(QString::fromUtf8("verticalLayout_p1"));
        verticalLayout_p1->setContentsMargins(0, 0, 0, 0);
        frame_2 = new QFrame(page_2);
        frame_2->setObjectName(QString::fromUtf8("frame_2"));
        frame_2->setFrameShape(QFrame::StyledPanel);
        frame_2->setFrameShadow(QFrame::Raised);
        verticalLayout_f1 = new QVBoxLayout(frame_2);
        verticalLayout_f1->setSpacing(6);
        verticalLayout_f1->setObjectName(QString::fromUtf8("verticalLayout_f1"));
        verticalLayout_f1->setContentsMargins(0, 0, 0, 0);
        label_6 = new QLabel(frame_2);
        label_6->setObjectName(QString::fromUtf8("label_6"));
        label_6->setWordWrap(true);
        label_6->setAlignment(Qt::AlignCenter);

        verticalLayout_f1->addWidget(label_6);


        verticalLayout_p1->addWidget(frame_2);

        stackedWidget->addWidget(page_2);
        page_3 = new QWidget();
        page_3->setObjectName(QString::fromUtf8("page_3"));
        verticalLayout_p2 = new QVBoxLayout(page_3);
        verticalLayout_p2->setSpacing(6);
        verticalLayout_p2->setObjectName(QString::fromUtf8("verticalLayout_p2"));
        verticalLayout_p2->setContentsMargins(0, 0, 0, 0);
        frame_3 = new QFrame(page_3);
        frame_3->setObjectName(QString::fromUtf8("frame_3"));
        frame_3->setFrameShape(QFrame::StyledPanel);
        frame_3->setFrameShadow(QFrame::Raised);
        verticalLayout_f2 = new QVBoxLayout(frame_3);
        verticalLayout_f2->setSpacing(6);
        verticalLayout_f2->setObjectName(QString::fromUtf8("verticalLayout_f2"));
        verticalLayout_f2->setContentsMargins(0, 0, 0, 0);
        label_7 = new QLabel(frame_3);
        label_7->setObjectName(QString::fromUtf8("label_7"));
        label_7->setWordWrap(true);
        label_7->setAlignment(Qt::AlignCenter);

        verticalLayout_f2->addWidget(label_7);


        verticalLayout_p2->addWidget(frame_3);

        stackedWidget->addWidget(page_3);
        page_4 = new QWidget();
        page_4->setObjectName(QString::fromUtf8("page_4"));
        verticalLayout_p3 = new QVBoxLayout(page_4);
        verticalLayout_p3->setSpacing(6);
        verticalLayout_p3->setObjectName(QString::fromUtf8("verticalLayout_p3"));
        verticalLayout_p3->setContentsMargins(0, 0, 0, 0);
        frame_4 = new QFrame(page_4);
        frame_4->setObjectName(QString::fromUtf8("frame_4"));
        frame_4->setFrameShape(QFrame::StyledPanel);
        frame_4->setFrameShadow(QFrame::Raised);
        verticalLayout_f3 = new QVBoxLayout(frame_4);
        verticalLayout_f3->setSpacing(6);
        verticalLayout_f3->setObjectName(QString::fromUtf8("verticalLayout_f3"));
        verticalLayout_f3->setContentsMargins(0, 0, 0, 0);
        label_8 = new QLabel(frame_4);
        label_8->setObjectName(QString::fromUtf8("label_8"));
        label_8->setWordWrap(true);
        label_8->setAlignment(Qt::AlignCenter);

        verticalLayout_f3->addWidget(label_8);


        verticalLayout_p3->addWidget(frame_4);

        stackedWidget->addWidget(page_4);

        verticalLayout->addWidget(stackedWidget);


        retranslateUi(DKeyCalibrationExplainDia);

        stackedWidget->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(DKeyCalibrationExplainDia);
    } // setupUi

    void retranslateUi(QWidget *DKeyCalibrationExplainDia)
    {
        DKeyCalibrationExplainDia->setWindowTitle(QCoreApplication::translate("DKeyCalibrationExplainDia", "DKeyCalibrationExplainDia", nullptr));
        label_1->setText(QCoreApplication::translate("DKeyCalibrationExplainDia", "1.Explain", nullptr));
        label_2->setText(QCoreApplication::translate("DKeyCalibrationExplainDia", "2.Explain", nullptr));
        label_3->setText(QCoreApplication::translate("DKeyCalibrationExplainDia", "3.Explain", nullptr));
        label_4->setText(QCoreApplication::translate("DKeyCalibrationExplainDia", "4.Explain", nullptr));
        label_5->setText(QCoreApplication::translate("DKeyCalibrationExplainDia", "5.Explain", nullptr));
        label_6->setText(QCoreApplication::translate("DKeyCalibrationExplainDia", "Explain", nullptr));
        label_7->setText(QCoreApplication::translate("DKeyCalibrationExplainDia", "Explain", nullptr));
        label_8->setText(QCoreApplication::translate("DKeyCalibrationExplainDia", "Explain", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DKeyCalibrationExplainDia: public Ui_DKeyCalibrationExplainDia {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DKEYCALIBRATIONEXPLAINDIA_H
