// FileConverter: turns one local file into a new file of another format,
// named by the target's suffix, and tells which formats a file can become.
//
// Files are sorted into kinds by suffix and first bytes; raster images go
// through Qt's image readers and writers, images and texts to PDF through
// Qt's PDF writer, SVG drawings through inkscape, audio and video through
// ffmpeg, and documents through DocConverter.
//
// The target is written under a hidden temporary name beside it (same
// suffix) and moved into place only when complete; an item already there
// goes to the trash at that moment (the callers have asked), and comes back
// if the move fails. A failure therefore never removes or truncates an
// existing file and leaves nothing behind.
//
// Outside programs get their paths as absolute paths and run with a time
// limit (inkscape 15 s, ffmpeg 6 h); ffmpeg reads and writes plain files
// only. A program past its limit is killed and the conversion fails.
//
// Threads: convert() and convertBatch() are synchronous and run on the
// caller's thread (the main window's conversion pool); the static calls are
// also used on the GUI thread. Signals are emitted directly on the converting
// thread. Objects hold no state.
//
// Failures: false and conversionFinished(target, false); no message.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class FileConverter : public QObject {
    Q_OBJECT
public:
    enum Kind { Image = 0, Svg = 1, Audio = 2, Video = 3, Document = 4, Text = 5, Other = 6 };

    explicit FileConverter(QObject* parent = nullptr);

    static int detectKind(const QString& path);
    // Target suffixes of the file's kind, in order, filtered by the image
    // writers present and by ffmpeg being installed.
    static QStringList outputFormatsFor(const QString& path);
    // What is offered: outputFormatsFor() without the file's own suffix;
    // empty when the file cannot be converted.
    static QStringList supportedOutputFormats(const QString& path);

    bool convert(const QString& source, const QString& target);
    // Every file into `outputDir` as its complete base name + "." + format.
    void convertBatch(const QStringList& files, const QString& outputDir, const QString& format);

    // Tests only: the limit of every outside program in milliseconds; 0
    // brings back the real limits.
    static void setProgramTimeLimit(int ms);

Q_SIGNALS:
    void progress(int done, int total);
    void conversionFinished(const QString& outputPath, bool success);
    void batchFinished(int successCount, int failCount);

private:
    bool convertImage(const QString& source, const QString& target, const QString& format);
    bool convertText(const QString& source, const QString& target);
    bool convertSvg(const QString& source, const QString& target, const QString& format);
    bool convertWithFfmpeg(const QString& source, const QString& target);
};
