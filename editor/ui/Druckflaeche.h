// The printer canvas of the page frame on Qt: a QPainter open on the paged device of a print job
// (TDruckjob). Texts arrive in code page 1252 and are drawn in black in the painter's current
// font.
#pragma once

#include "Druckrahmen.h"

#include <QPoint>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace qvr {

class TQtDruckflaeche : public TDruckflaeche
{
public:
    // Both outlive the canvas; the painter is open on the device.
    TQtDruckflaeche(QPainter& maler, QPagedPaintDevice& geraet);

    std::int32_t TextHeight(std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    void TextRect(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten,
                  std::int32_t x, std::int32_t y, std::string_view text) override;
    void NewPage() override;
    void SetzeJobTitel(std::string_view titel) override;
    void SetzeSchrift(std::string_view name, std::int32_t punkte) override;
    void Rechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten,
                  TFarbe fuellung, const TFarbe* linie) override;
    std::int32_t DpiX() const override;
    std::int32_t DpiY() const override;
    std::int32_t PhysicalOffsetX() const override;
    std::int32_t PhysicalOffsetY() const override;

    // The job title set during the job, for the printer to take once the job has ended.
    const QString& NeuerJobTitel() const { return neuerJobTitel_; }

private:
    QPoint Versatz() const;

    QPainter& maler_;
    QPagedPaintDevice& geraet_;
    QString neuerJobTitel_;
};

} // namespace qvr
