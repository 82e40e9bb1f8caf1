<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>Key Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Assign Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCustomKeysPage</source>
        <translation>DCustomKeysPage</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>DDeviceListItem</source>
        <translation>DDeviceListItem</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>ZEBLIN888</source>
        <translation>ZEBLIN888</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>DDevicePage</source>
        <translation>DDevicePage</translation>
    </message>
    <message>
        <source>产品列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://www.zeblin.example</source>
        <translation>https://www.zeblin.example</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试按键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换主模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>电量显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>DHotKeyPage</source>
        <translation>DHotKeyPage</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>DKeyConfigFunctionPage</source>
        <translation>DKeyConfigFunctionPage</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch loop Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>DKeyDisablePage</source>
        <translation>DKeyDisablePage</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>DKeyboardLightCustomEventPage</source>
        <translation>DKeyboardLightCustomEventPage</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro01</source>
        <translation>Macro01</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>DMacroPage</source>
        <translation>DMacroPage</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>DMouseKeyPage</source>
        <translation>DMouseKeyPage</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>DMultimediaPage</source>
        <translation>DMultimediaPage</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>DPerformancePage</source>
        <translation>DPerformancePage</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0~60000</source>
        <translation>0~60000</translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5~1000</source>
        <translation>5~1000</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyboard settings program was found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light sleep time must be between %1 and %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard sleep time must be between %1 and %2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>DProfileMenuToolWidget</source>
        <translation>DProfileMenuToolWidget</translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Light Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSeniorKeysBindingPage</name>
    <message>
        <source>DSeniorKeysBindingPage</source>
        <translation>DSeniorKeysBindingPage</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration; 
When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&apos;%1&apos;; font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%2|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration: underline; color:rgb(%3);&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;span style=&quot;font-family:&apos;%1&apos;; font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%2|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration: underline; color:rgb(%3);&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>DSideLightCustomEventPage</source>
        <translation>DSideLightCustomEventPage</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L_CTRL</source>
        <translation>L_CTRL</translation>
    </message>
    <message>
        <source>L_SHIFT</source>
        <translation>L_SHIFT</translation>
    </message>
    <message>
        <source>L_ALT</source>
        <translation>L_ALT</translation>
    </message>
    <message>
        <source>L_WIN</source>
        <translation>L_WIN</translation>
    </message>
    <message>
        <source>R_CTRL</source>
        <translation>R_CTRL</translation>
    </message>
    <message>
        <source>R_SHIFT</source>
        <translation>R_SHIFT</translation>
    </message>
    <message>
        <source>R_ALT</source>
        <translation>R_ALT</translation>
    </message>
    <message>
        <source>R_WIN</source>
        <translation>R_WIN</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A keyboard is connected but this user may not open it: install the udev rule 70-zeblin-keyboard.rules (see the README)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile file could not be read, it was kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When &quot;Single Key&quot; is selected, simply click a certain key to complete key configuration;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When &quot;Key Combination&quot; is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <source>keyboardImageFrameItem</source>
        <translation>keyboardImageFrameItem</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
