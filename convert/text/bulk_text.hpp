// The line that reports a line of a file of dated amounts that could not be converted.
#pragma once

#include <QString>

#include "convert/bulk_conversion.hpp"

namespace varnotel {

// «ligne 5 : devise inconnue « XYZ »»: the line's number and why, for standard error.
QString bulkFailureText(const BulkLineFailure& failure);

}  // namespace varnotel
