<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>L</name>
    <message>
        <source>file.readFailed</source>
        <translation>Could not read “%1”: %2</translation>
    </message>
    <message>
        <source>file.writeFailed</source>
        <translation>Could not write “%1”: %2</translation>
    </message>
    <message>
        <source>file.writeFailedIn</source>
        <translation>Could not write into the folder “%1”: %2</translation>
    </message>
    <message>
        <source>file.failed</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>file.error.permission</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>file.error.notFound</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>file.error.notFolder</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>file.error.isFolder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>file.error.noSpace</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>file.error.readOnly</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>file.error.nameTooLong</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>file.error.noFreeName</source>
        <translation>every free name is taken</translation>
    </message>
    <message>
        <source>file.error.linkLoop</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>file.error.io</source>
        <translation>the disk reported a read or write error</translation>
    </message>
    <message>
        <source>file.error.notRestored</source>
        <translation>%1, and its old contents could not be put back (%2): the file may be incomplete</translation>
    </message>
    <message>
        <source>file.error.other</source>
        <translation>system error %1</translation>
    </message>
</context>
</TS>
