<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Konservi ĉiujn</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Jes al ĉ&amp;iuj</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e al ĉiuj</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ĉesigi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reprovi</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignori</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forĵeti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apliki</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restarigi</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restarigi implicitajn</translation>
    </message>
</context>
</TS>
