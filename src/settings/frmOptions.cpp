#include "settings/frmOptions.h"

bool ShowReceiptSeriesOptions()
{
    return false;
}
