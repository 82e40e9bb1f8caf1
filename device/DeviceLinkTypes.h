#pragma once
// Value types that a keyboard link keeps about its keyboard and hands to the pages.

#include <QList>
#include <QMetaType>

// What a keyboard reports for its key matrix or its side strip. An empty record
// (no modes, both maxima 0) means nothing was reported.
struct LightTypeSupport
{
    QList<int> lightTypeList; // supported light mode numbers, in the order reported
    int speedMax = 0;
    int brightnessMax = 0;
};

// The I/O thread's two queues: commands go out one by one in their order, light-stream
// packets only as whole frames, and only while the stream is let through.
enum class ReportQueue { Command, Light };

// A key the keyboard reports as special (reply 0x0E), on the 6 x 22 key grid.
struct FnKeyPosition
{
    int row = 0;    // 0 to 5
    int column = 0; // 0 to 21
    bool operator==(const FnKeyPosition &o) const { return row == o.row && column == o.column; }
};

// The Hall-effect values a keyboard reported through its start-up queries (0 until it
// has answered), kept per keyboard.
struct HallEffectValues
{
    int triggerLevelCount = 0; // travel range T
    int keyAntiShakeNum = 0;
    int keyRateOfReturnNum = 0; // report rate code
};

Q_DECLARE_METATYPE(LightTypeSupport)
Q_DECLARE_METATYPE(FnKeyPosition)
