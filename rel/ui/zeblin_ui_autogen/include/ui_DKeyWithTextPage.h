/********************************************************************************
** Form generated from reading UI file 'DKeyWithTextPage.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_DKEYWITHTEXTPAGE_H
#define UI_DKEYWITHTEXTPAGE_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_DKeyWithTextPage
{
public:
    QVBoxLayout *verticalLayout;
    QSpacerItem *verticalSpacer_Top;
    QFrame *frame_10;
    QVBoxLayout *verticalLayout_Text;
    QLabel *label_8;
    QTextEdit *textEdit_keyText;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_Buttons;
    QSpacerItem *horizontalSpacer_Left;
    QPushButton *pushButton_OK;
    QPushButton *pushButton_Cancel;
    QSpacerItem *horizontalSpacer_Right;
    QSpacerItem *verticalSpacer_Bottom;

    void setupUi(QWidget *DKeyWithTextPage)
    {
        if (DKeyWithTextPage->objectName().isEmpty())
            DKeyWithTextPage->setObjectName(QString::fromUtf8("DKeyWithTextPage"));
        DKeyWithTextPage->resize(460, 174);
        verticalLayout = new QVBoxLayout(DKeyWithTextPage);
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        verticalLayout->setContentsMargins(3, 3, 3, 3);
        verticalSpacer_Top = new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_Top);

        frame_10 = new QFrame(DKeyWithTextPage);
        frame_10->setObjectName(QString::fromUtf8("frame_10"));
        frame_10->setFrameShape(QFrame::NoFrame);
        verticalLayout_Text = new QVBoxLayout(frame_10);
        verticalLayout_Text->setSpacing(6);
        verticalLayout_Text->setObjectName(QString::fromUtf8("verticalLayout_Text"));
        verticalLayout_Text->setContentsMargins(0, 0, 0, 0);
        label_8 = new QLabel(frame_10);
        label_8->setObjectName(QString::fromUtf8("label_8"));

        verticalLayout_Text->addWidget(label_8);

        textEdit_keyText = new QTextEdit(frame_10);
        textEdit_keyText->setObjectName(QString::fromUtf8("textEdit_keyText"));
        textEdit_keyText->setAcceptRichText(false);

        verticalLayout_Text->addWidget(textEdit_keyText);


        verticalLayout->addWidget(frame_10);

        frame = new QFrame(DKeyWithTextPage);
        frame->setObjectName(QString::fromUtf8("frame"));
        frame->setFrameShape(QFrame::NoFrame);
        horizontalLayout_Buttons = new QHBoxLayout(frame);
        horizontalLayout_Buttons->setSpacing(15);
        horizontalLayout_Buttons->setObjectName(QString::fromUtf8("horizontalLayout_Buttons"));
        horizontalLayout_Buttons->setContentsMargins(0, 0, 0, 0);
        horizontalSpacer_Left = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_Buttons->addItem(horizontalSpacer_Left);

        pushButton_OK = new QPushButton(frame);
        pushButton_OK->setObjectName(QString::fromUtf8("pushButton_OK"));
        pushButton_OK->setMinimumSize(QSize(82, 30));
        pushButton_OK->setMaximumSize(QSize(82, 30));

        horizontalLayout_Buttons->addWidget(pushButton_OK);

        pushButton_Cancel = new QPushButton(frame);
        pushButton_Cancel->setObjectName(QString::fromUtf8("pushButton_Cancel"));
        pushButton_Cancel->setMinimumSize(QSize(82, 30));
        pushButton_Cancel->setMaximumSize(QSize(82, 30));

        horizontalLayout_Buttons->addWidget(pushButton_Cancel);

        horizontalSpacer_Right = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout_Buttons->addItem(horizontalSpacer_Right);


        verticalLayout->addWidget(frame);

        verticalSpacer_Bottom = new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer_Bottom);


        retranslateUi(DKeyWithTextPage);

        QMetaObject::connectSlotsByName(DKeyWithTextPage);
    } // setupUi

    void retranslateUi(QWidget *DKeyWithTextPage)
    {
        DKeyWithTextPage->setWindowTitle(QCoreApplication::translate("DKeyWithTextPage", "Form", nullptr));
        label_8->setText(QCoreApplication::translate("DKeyWithTextPage", "Text", nullptr));
        textEdit_keyText->setPlaceholderText(QCoreApplication::translate("DKeyWithTextPage", "Enter text ...", nullptr));
        pushButton_OK->setText(QCoreApplication::translate("DKeyWithTextPage", "OK", nullptr));
        pushButton_Cancel->setText(QCoreApplication::translate("DKeyWithTextPage", "Cancel", nullptr));
    } // retranslateUi

};

namespace Ui {
    class DKeyWithTextPage: public Ui_DKeyWithTextPage {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DKEYWITHTEXTPAGE_H
