/*
 * Builds a read-only properties window from QFileInfo when it is constructed: a header with icon
 * and name, then a form with path, type, sizes and dates. For a folder, a DiskUsage::Scanner
 * counts the content; onProgress and onCountFinished fill the size, on-disk and content rows, and
 * refresh starts that count again. For a mount point, addDiskSection adds QStorageInfo numbers, a
 * pie and a bar; updateDiskNumbers rereads them on each refresh. After text changes, fitToContents
 * grows the window on the next event-loop turn.
 */
#include "tools/propertiesdialog.h"

#include "base/sizeformat.h"
#include "diskusage/pie3d.h"
#include "diskusage/unreadablelist.h"
#include "diskusage/usagebar.h"
#include "fs/fileops.h"
#include "help/helpdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Pixel sides of the header icon and of the colour swatches.
constexpr int kIconSide = 48;
constexpr int kSwatchSide = 12;
const char* const kWarningStyle = "color: #b56a00;";
const char* const kDimStyle = "color: palette(dark);";

QString exactBytes(qint64 bytes)
{
    // The exact count, used as the tooltip under rounded sizes.
    return PropertiesDialog::tr("%1 bytes").arg(SizeFormat::count(bytes));
}

QString percentOf(qint64 part, qint64 total)
{
    // A non-positive total gives an empty string instead of a division by zero. Otherwise 250 of
    // 1000 gives "25.0%", with the locale's decimal sign.
    if (total <= 0)
        return QString();
    return QLocale().toString(double(part) * 100 / double(total), 'f', 1) + QLatin1Char('%');
}

int countFolders(const DiskUsage::Node* node)
{
    // Counts every node below node, not node itself: a root with two children that each have one
    // child gives 4.
    int n = 0;
    for (const auto& child : node->children)
        n += 1 + countFolders(child.get());
    return n;
}

QString dateText(const QDateTime& when)
{
    // A missing or non-positive timestamp shows a dash rather than a date at or before the epoch.
    if (!when.isValid() || when.toSecsSinceEpoch() <= 0)
        return QStringLiteral("—");
    return QLocale().toString(when, QLocale::LongFormat);
}

// Space the file takes on the disk (its allocated blocks); its size when
// the file system does not say.
qint64 allocatedSize(const QString& path, qint64 size)
{
    struct stat st;
    // If stat fails, the logical size is shown again instead.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return size;
    // st_blocks is in 512-byte units, so 10 blocks give 5120 bytes. This can be less than the size
    // for a sparse file, or more when the last block is part-filled.
    return qint64(st.st_blocks) * 512;
}

QLabel* valueLabel(QWidget* parent, const QString& text = QString(), bool wrap = true)
{
    auto* label = new QLabel(text, parent);
    // Values can be selected and copied, but not edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(wrap);
    return label;
}

QPixmap swatch(const QColor& colour)
{
    QPixmap pixmap(kSwatchSide, kSwatchSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(130));
    p.setBrush(colour);
    // The half-pixel offset puts the 1-pixel pen on the pixel grid, and the 11-unit square stays
    // inside the 12-pixel pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 2, 2);
    return pixmap;
}

// A row widget of the disk section: a colour swatch and the value label.
QWidget* swatchRow(QWidget* parent, const QColor& colour, QLabel* value)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QLabel(row);
    box->setPixmap(swatch(colour));
    layout->addWidget(box);
    // Moves the label into the row; the caller keeps its pointer and updates its text later.
    value->setParent(row);
    // Stretch 1 lets the value take the width left over beside the swatch.
    layout->addWidget(value, 1);
    return row;
}

} // namespace

PropertiesDialog* PropertiesDialog::open(const QString& path, QWidget* parent)
{
    auto* dialog = new PropertiesDialog(path, parent);
    // Deleted when closed, so a caller must not use the pointer after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

bool PropertiesDialog::showsReserved(qint64 total, qint64 reserved)
{
    // The multiplication avoids rounding from integer division. With total 1,000,000, reserved
    // 1,000 shows the row, while 999 hides it.
    return total > 0 && reserved * 1000 >= total;
}

PropertiesDialog::PropertiesDialog(const QString& path, QWidget* parent)
    : QDialog(parent)
    , m_path(path)
{
    const QFileInfo info(path);
    m_isDir = info.isDir();
    // Only a folder that is a mount point counts as a volume.
    m_isVolume = m_isDir && FileOps::isMountPoint(path);
    QString shown = info.fileName();
    if (shown.isEmpty())
        shown = QDir::toNativeSeparators(info.absoluteFilePath());
    setWindowTitle(tr("Propiedades — %1").arg(shown));
    // Wider for a volume, to make room for the pie and bar beside the disk form.
    setMinimumWidth(m_isVolume ? 760 : 460);
    setProperty("helpTopic", QStringLiteral("properties"));

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    QIcon picture = QFileIconProvider().icon(info);
    if (m_isVolume)
        picture = QIcon::fromTheme(QStringLiteral("drive-harddisk"), picture);
    icon->setPixmap(picture.pixmap(kIconSide, kIconSide));
    header->addWidget(icon);
    auto* name = new QLabel(shown, this);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() + 3);
    big.setWeight(QFont::Bold);
    name->setFont(big);
    name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    header->addWidget(name, 1);
    layout->addLayout(header);

    // Kept so refresh and onCountFinished can show or hide the warning row later.
    m_generalForm = new QFormLayout;
    m_generalForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addGeneralRows(m_generalForm);
    layout->addLayout(m_generalForm);
    if (m_isVolume)
        addDiskSection(layout);
    auto* legend = new QLabel(SizeFormat::legend(), this);
    legend->setStyleSheet(QString::fromLatin1(kDimStyle));
    layout->addWidget(legend);

    auto* buttons = new QDialogButtonBox(this);
    HelpDialog::addHelpButton(buttons, this);
    // Counting again and analysing apply only to folders; a file gets only help and Aceptar.
    if (m_isDir) {
        m_refreshButton = buttons->addButton(tr("Actualizar"), QDialogButtonBox::ActionRole);
        m_refreshButton->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
        connect(m_refreshButton, &QPushButton::clicked, this, &PropertiesDialog::refresh);
        QPushButton* analyze = buttons->addButton(tr("Analizar espacio…"), QDialogButtonBox::ActionRole);
        analyze->setIcon(QIcon::fromTheme(QStringLiteral("office-chart-pie")));
        connect(analyze, &QPushButton::clicked, this, [this] { emit analyzeRequested(m_path); });
    }
    QPushButton* ok = buttons->addButton(tr("Aceptar"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    // Only folders get a scanner. refresh and isCounting treat a null m_scanner as "nothing to
    // count". The scanner is created after the labels and buttons because refresh uses them at
    // once.
    if (m_isDir) {
        m_scanner = new DiskUsage::Scanner(this);
        connect(m_scanner, &DiskUsage::Scanner::progress, this, &PropertiesDialog::onProgress);
        connect(m_scanner, &DiskUsage::Scanner::finished, this, &PropertiesDialog::onCountFinished);
        refresh();
    }
}

PropertiesDialog::~PropertiesDialog() = default;

bool PropertiesDialog::isCounting() const
{
    return m_scanner && m_scanner->isScanning();
}

void PropertiesDialog::addGeneralRows(QFormLayout* form)
{
    const QFileInfo info(m_path);
    form->addRow(tr("Ruta:"), valueLabel(this, QDir::toNativeSeparators(info.absoluteFilePath())));
    QString type;
    if (m_isVolume)
        type = tr("Disco o volumen montado");
    else if (m_isDir)
        type = tr("Carpeta");
    else if (info.suffix().isEmpty())
        type = tr("Archivo");
    else
        type = tr("Archivo %1").arg(info.suffix().toUpper());
    form->addRow(tr("Tipo:"), valueLabel(this, type));

    if (m_isDir) {
        // These three stay empty or "Contando…" until the scanner reports.
        m_sizeValue = valueLabel(this, tr("Contando…"));
        m_onDiskValue = valueLabel(this);
        m_contentValue = valueLabel(this);
        form->addRow(tr("Tamaño:"), m_sizeValue);
        form->addRow(tr("En disco:"), m_onDiskValue);
        form->addRow(tr("Contenido:"), m_contentValue);
        m_warning = new QLabel(this);
        m_warning->setStyleSheet(QString::fromLatin1(kWarningStyle));
        m_warning->setWordWrap(false);
        // The whole text is one link; activating it lists the folders kept in m_unreadable.
        m_warning->setTextFormat(Qt::RichText);
        m_warning->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                           | Qt::LinksAccessibleByKeyboard);
        connect(m_warning, &QLabel::linkActivated, this, [this] { DiskUsage::showUnreadable(this, m_unreadable); });
        form->addRow(QString(), m_warning);
        // Hidden until a count finds unreadable folders.
        form->setRowVisible(m_warning, false);
    } else {
        // A file is measured directly, without the scanner.
        const qint64 size = info.size();
        QLabel* sizeLabel = valueLabel(this, SizeFormat::both(size));
        sizeLabel->setToolTip(exactBytes(size));
        form->addRow(tr("Tamaño:"), sizeLabel);
        const qint64 onDisk = allocatedSize(m_path, size);
        QLabel* diskLabel = valueLabel(this, SizeFormat::both(onDisk));
        diskLabel->setToolTip(exactBytes(onDisk));
        form->addRow(tr("En disco:"), diskLabel);
    }
    form->addRow(tr("Creado:"), valueLabel(this, dateText(info.birthTime())));
    form->addRow(tr("Modificado:"), valueLabel(this, dateText(info.lastModified())));
    form->addRow(tr("Último acceso:"), valueLabel(this, dateText(info.lastRead())));
}

void PropertiesDialog::addDiskSection(QVBoxLayout* layout)
{
    auto* group = new QGroupBox(tr("Disco"), this);
    auto* row = new QHBoxLayout(group);
    m_diskForm = new QFormLayout;
    m_diskForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_fsValue = valueLabel(group);
    m_diskForm->addRow(tr("Sistema de archivos:"), m_fsValue);
    m_capacityValue = valueLabel(group, QString(), false);
    m_diskForm->addRow(tr("Capacidad:"), m_capacityValue);
    m_usedValue = valueLabel(group, QString(), false);
    // The swatches use the pie's colours, so each row matches its slice.
    m_diskForm->addRow(tr("Ocupado:"), swatchRow(group, DiskUsage::Pie3D::usedColor(), m_usedValue));
    m_freeValue = valueLabel(group, QString(), false);
    m_diskForm->addRow(tr("Libre:"), swatchRow(group, DiskUsage::Pie3D::freeColor(), m_freeValue));
    m_reservedValue = valueLabel(group);
    m_reservedValue->setToolTip(tr("Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos "
                                   "ni disponible para el usuario."));
    m_reservedRow = swatchRow(group, DiskUsage::Pie3D::reservedColor(), m_reservedValue);
    m_diskForm->addRow(tr("Reservado:"), m_reservedRow);
    // Exists only for a volume; the other methods check it for null before using it.
    m_countedValue = valueLabel(group, tr("Contando…"), false);
    m_countedValue->setToolTip(tr("Lo que ocupan en el disco los archivos que hay acá, sumados uno por uno. Puede "
                                  "diferir de «Ocupado»: el sistema de archivos guarda además sus propios datos, y en "
                                  "btrfs los subvolúmenes y las instantáneas comparten el mismo disco."));
    m_diskForm->addRow(tr("Contado archivo por archivo:"), m_countedValue);
    m_sharingNote = valueLabel(group);
    m_sharingNote->setStyleSheet(QString::fromLatin1(kDimStyle));
    m_diskForm->addRow(QString(), m_sharingNote);
    // Hidden until updateDiskNumbers finds other mount points of the same device.
    m_diskForm->setRowVisible(m_sharingNote, false);
    row->addLayout(m_diskForm, 1);

    auto* charts = new QVBoxLayout;
    m_pie = new DiskUsage::Pie3D(group);
    m_bar = new DiskUsage::UsageBar(group);
    charts->addWidget(m_pie, 1);
    charts->addWidget(m_bar);
    auto* hint = new QLabel(tr("Clic en la torta o en la barra para ver qué ocupa el lugar"), group);
    hint->setAlignment(Qt::AlignCenter);
    QFont smaller = hint->font();
    smaller.setPointSizeF(smaller.pointSizeF() - 1);
    hint->setFont(smaller);
    hint->setEnabled(false);
    charts->addWidget(hint);
    row->addLayout(charts, 1);
    connect(m_pie, &DiskUsage::Pie3D::clicked, this, [this] { emit analyzeRequested(m_path); });
    connect(m_bar, &DiskUsage::UsageBar::clicked, this, [this] { emit analyzeRequested(m_path); });
    layout->addWidget(group);
    updateDiskNumbers();
}

void PropertiesDialog::updateDiskNumbers()
{
    // Nothing to do for a non-volume, or before addDiskSection has built the labels.
    if (!m_isVolume || !m_diskForm)
        return;
    QStorageInfo volume(m_path);
    // refresh() rereads the numbers, so each call shows current values.
    volume.refresh();
    const qint64 total = volume.bytesTotal();
    const qint64 available = volume.bytesAvailable();
    const qint64 free = volume.bytesFree();
    const QString device = QString::fromLocal8Bit(volume.device());
    const QString subvolume = QString::fromLocal8Bit(volume.subvolume());

    QString fs = QString::fromLatin1(volume.fileSystemType());
    // A device name starting with "\\?\" is left out of the text.
    if (!device.isEmpty() && !device.startsWith(QLatin1String("\\\\?\\")))
        fs += QStringLiteral(" — ") + device;
    if (!subvolume.isEmpty())
        fs += QStringLiteral(" — ") + tr("subvolumen %1").arg(subvolume);
    m_fsValue->setText(fs);

    // Example: total 100 GB, free 30 GB, available 25 GB gives used 70 GB and reserved 5 GB.
    // "Libre" shows the 25 GB available.
    const qint64 used = total - free;
    const qint64 reserved = free - available;
    m_capacityValue->setText(SizeFormat::both(total));
    m_capacityValue->setToolTip(exactBytes(total));
    m_usedValue->setText(tr("%1 — %2").arg(SizeFormat::both(used), percentOf(used, total)));
    m_usedValue->setToolTip(exactBytes(used));
    m_freeValue->setText(tr("%1 — %2").arg(SizeFormat::both(available), percentOf(available, total)));
    m_freeValue->setToolTip(exactBytes(available));
    m_reservedValue->setText(tr("%1 — %2").arg(SizeFormat::both(reserved), percentOf(reserved, total)));
    m_diskForm->setRowVisible(m_reservedRow, showsReserved(total, reserved));
    m_pie->setValues(used, available, total);
    m_bar->setValues(used, available, total);

    QStringList sharing;
    if (!subvolume.isEmpty()) {
        const QString ownRoot = volume.rootPath();
        // Other mount points of the same device, excluding this one's own root and any under /run,
        // are listed as sharing the disk.
        for (const QStorageInfo& other : QStorageInfo::mountedVolumes()) {
            if (other.isValid() && QString::fromLocal8Bit(other.device()) == device && other.rootPath() != ownRoot
                && !other.rootPath().startsWith(QLatin1String("/run")))
                sharing << other.rootPath();
        }
        // Sorted so the note reads the same on each refresh.
        sharing.sort(Qt::CaseSensitive);
    }
    // The old text stays when the list is empty, but the row is hidden by the next line.
    if (!sharing.isEmpty())
        m_sharingNote->setText(tr("Ocupado y libre son de todo el disco, que este subvolumen comparte con %1. Lo "
                                  "contado es sólo lo de acá.")
                                   .arg(sharing.join(QStringLiteral(", "))));
    m_diskForm->setRowVisible(m_sharingNote, !sharing.isEmpty());
    // The new texts may be longer than before.
    fitToContents();
}

void PropertiesDialog::refresh()
{
    if (!m_scanner)
        return;
    // Re-enabled in onCountFinished, so only one refresh is queued from the button at a time.
    m_refreshButton->setEnabled(false);
    m_sizeValue->setText(tr("Contando…"));
    m_onDiskValue->clear();
    m_contentValue->clear();
    // A warning from the previous count would be stale.
    m_generalForm->setRowVisible(m_warning, false);
    if (m_countedValue)
        m_countedValue->setText(tr("Contando…"));
    updateDiskNumbers();
    m_scanner->start(m_path); // abandons a count still running, without waiting for it
}

void PropertiesDialog::onProgress(qint64 items, qint64 bytes)
{
    m_sizeValue->setText(tr("Contando… %1 hasta ahora").arg(SizeFormat::both(bytes)));
    m_contentValue->setText(tr("%1 elementos hasta ahora").arg(QLocale().toString(items)));
}

void PropertiesDialog::onCountFinished()
{
    // Re-enabled before the null check, so the button comes back even when there is no result.
    m_refreshButton->setEnabled(true);
    DiskUsage::Result result = m_scanner->takeResult();
    const DiskUsage::Node* root = result.root.get();
    // With no root, the rows keep their last progress text and countFinished is not emitted.
    if (!root)
        return;
    // The folder itself could not be read: every row gets a message or a dash, not zeros.
    if (root->incomplete) {
        m_sizeValue->setText(tr("No se pudo leer: falta permiso"));
        if (m_countedValue)
            m_countedValue->setText(tr("No se pudo leer: falta permiso"));
        m_onDiskValue->setText(QStringLiteral("—"));
        m_contentValue->setText(QStringLiteral("—"));
        emit countFinished();
        return;
    }
    const qint64 folders = countFolders(root);
    // items also counts folders, so they are subtracted: items 12 with 3 folders gives 9 files.
    const qint64 files = root->items - folders;
    m_sizeValue->setText(SizeFormat::both(root->logicalSize));
    m_sizeValue->setToolTip(exactBytes(root->logicalSize));
    m_onDiskValue->setText(SizeFormat::both(root->sizeOnDisk));
    m_onDiskValue->setToolTip(exactBytes(root->sizeOnDisk));
    // Singular wording for exactly one; other counts are in the locale's digit grouping.
    const QString filesText = files == 1 ? tr("1 archivo") : tr("%1 archivos").arg(QLocale().toString(files));
    const QString foldersText = folders == 1 ? tr("1 carpeta") : tr("%1 carpetas").arg(QLocale().toString(folders));
    m_contentValue->setText(tr("%1, %2").arg(filesText, foldersText));
    // Moved in for the warning link to list later; replaced on each finished count.
    m_unreadable = std::move(result.unreadable);
    if (result.unreadableCount > 0) {
        const QString message = result.unreadableCount == 1
            ? tr("Una carpeta no se pudo leer: lo que hay en ella no está sumado.")
            : tr("%1 carpetas no se pudieron leer: lo que hay en ellas no está sumado.")
                  .arg(SizeFormat::count(result.unreadableCount));
        // The message is HTML-escaped before being wrapped in the link. The href is a placeholder;
        // the click is handled through linkActivated.
        m_warning->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(message.toHtmlEscaped()));
        m_generalForm->setRowVisible(m_warning, true);
        fitToContents();
    }
    if (m_countedValue)
        m_countedValue->setText(SizeFormat::both(root->sizeOnDisk));
    fitToContents();
    emit countFinished();
}

void PropertiesDialog::fitToContents()
{
    // Deferred to the next event-loop turn, so sizeHint reflects the new texts. The window only
    // grows, never shrinks.
    QTimer::singleShot(0, this, [this] {
        const QSize hint = sizeHint();
        resize(std::max(width(), hint.width()), std::max(height(), hint.height()));
    });
}
