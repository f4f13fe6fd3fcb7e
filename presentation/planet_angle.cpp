#include "presentation/planet_angle.h"

#include <algorithm>
#include <cmath>

PlanetAngle::PlanetAngle(const QString& text, QColor color, double side, QGraphicsItem* parent)
    : platform::Element(QSizeF(side, side), parent), txt(new platform::TextField(this)) {
  txt->setFontFamily(QStringLiteral("DejaVu Sans"));
  // Bold at two thirds of the square reads at phone size and still fits two digits.
  txt->setFontPixelSize(std::max(8, int(std::lround(side * 0.62))));
  txt->setBold(true);
  txt->setColor(color);
  txt->setText(text);
  txt->setGrowing(side);
  txt->setAlignment(Qt::AlignHCenter);
  txt->setPos(0, (side - txt->height()) / 2);
}
