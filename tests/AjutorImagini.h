#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>

// The bytes of a picture in a file format ("PNG", "JPEG", "BMP").
inline QByteArray CodificaImagine(const QImage& imagine, const char* format) {
    QByteArray date;
    QBuffer tampon(&date);
    tampon.open(QIODevice::WriteOnly);
    EXPECT_TRUE(imagine.save(&tampon, format)) << format;
    return date;
}
