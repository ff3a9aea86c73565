#include "diskusage/duchart.h"

#include "base/sizeformat.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace DiskUsage {

namespace {

constexpr int kMaxSlots = 14;         // top-level hue slots; later children share the last
constexpr int kDeepestHueLevel = 6;   // levels below get no hue of their own
constexpr double kTinyShare = 0.001;  // siblings after such a share get no hue
constexpr double kHueSpan = 0.86;     // part of the hue circle in use
constexpr double kTopValue = 0.92;    // HSV value at depth 1
constexpr double kValueStep = 0.09;   // darker per level
constexpr double kLowestValue = 0.5;

// Gives the children of `node`, whose stretch of the hue range is
// [from, to], the middle of their share of it; they stand at `level`.
void hueChildren(const Node* node, double from, double to, int level, HueMap& hues)
{
    if (node->sizeOnDisk < 1 || node->children.empty())
        return;
    const double whole = double(node->sizeOnDisk);
    double c = 0;
    for (const auto& child : node->children) {
        const double f = double(child->sizeOnDisk) / whole;
        hues.insert(child.get(), from + (c + f / 2) * (to - from));
        if (child->sizeOnDisk > 0 && !child->children.empty() && level < kDeepestHueLevel)
            hueChildren(child.get(), from + c * (to - from), from + (c + f) * (to - from), level + 1, hues);
        if (f < kTinyShare)
            break;
        c += f;
    }
}

} // namespace

QColor colorFor(double hue, int depth, bool highlighted)
{
    const double h = std::clamp(hue, 0.0, 1.0) * kHueSpan;
    const double v = std::max(kTopValue - (depth - 1) * kValueStep, kLowestValue);
    if (highlighted)
        return QColor::fromHsvF(float(h), 0.4f, float(std::min(v + 0.1, 1.0)), 1.0f);
    return QColor::fromHsvF(float(h), 0.8f, float(v), 1.0f);
}

void assignHues(const Node* root, HueMap& hues)
{
    hues.clear();
    if (!root || root->sizeOnDisk < 1 || root->children.empty())
        return;
    const int n = int(root->children.size());
    const int slotCount = std::min(n, kMaxSlots);
    const double width = 1.0 / slotCount;
    for (int i = 0; i < n; ++i) {
        const double hue = std::min(i, slotCount - 1) * width;
        const Node* child = root->children[std::size_t(i)].get();
        hues.insert(child, hue);
        hueChildren(child, hue, hue + width, 2, hues);
    }
}

double hueOf(const HueMap& hues, const Node* node)
{
    return std::max(hues.value(node, 0.0), 0.0);
}

QString tooltipFor(const Node* node, const Node* root)
{
    const double share = root && root->sizeOnDisk > 0 ? double(node->sizeOnDisk) / double(root->sizeOnDisk) : 0.0;
    return QCoreApplication::translate("DiskUsage", "%1\n%2 ocupado en disco (%3)")
        .arg(node->name, SizeFormat::both(node->sizeOnDisk),
             QLocale().toString(share * 100, 'f', 2) + QLatin1Char('%'));
}

QString formatSize(qint64 bytes)
{
    return SizeFormat::binary(bytes);
}

} // namespace DiskUsage
