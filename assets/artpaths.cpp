/*
 * Gives the Qt resource paths (the ":/" prefix) of the program's pictures, layout file and pixel
 * files; windowIconPixels picks one of three icon files by device pixel ratio.
 */
#include "artpaths.h"

QString ArtPaths::splash()
{
    return QStringLiteral(":/art/splash.png");
}

QString ArtPaths::background()
{
    return QStringLiteral(":/art/background.png");
}

QString ArtPaths::icon()
{
    return QStringLiteral(":/art/torvane.png");
}

QString ArtPaths::logo()
{
    return QStringLiteral(":/art/logo.png");
}

QString ArtPaths::startScreenLayout()
{
    return QStringLiteral(":/art/startscreen.json");
}

QString ArtPaths::splashPixels()
{
    return QStringLiteral(":/art/splash.tvsp");
}

QString ArtPaths::iconPixels()
{
    return QStringLiteral(":/art/torvane.tvpx");
}

// A ratio of 1.5 takes the 128-pixel file and 2.5 the full icon; any ratio of 1 or below, zero and
// negatives included, takes the 64-pixel one.
QString ArtPaths::windowIconPixels(qreal deviceRatio)
{
    if (deviceRatio <= 1)
        return QStringLiteral(":/art/torvane-64.tvpx");
    if (deviceRatio <= 2)
        return QStringLiteral(":/art/torvane-128.tvpx");
    return iconPixels();
}
