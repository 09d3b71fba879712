// The `info` report: a module's gauges, each with its elements, the token variables they read,
// its mouse areas and the module's bitmaps.
#pragma once

#include <string>

#include "gauges/host/PanelHost.h"

namespace gaugebench {

// Describes every gauge of the module, starting each (Query, Install, Initialize) to learn its
// elements and mouse list. Throws ModuleFault when the module faults.
std::string DescribeModule(gauge_host::PanelHost& host, const std::string& file_name);

// One line for a group or active area of a mouse list: its box in background pixels, what it does.
std::string DescribeArea(const gauge_host::MouseAreaEntry& entry);

// How an element is named in reports and in the window: its kind and place in the list ("slider 3").
std::string ElementName(const gauge_host::Element& element, size_t index);

// What an element does with its token variable number `binding` ("vertical", "value", "first").
std::string BindingRole(const gauge_host::Element& element, size_t binding);

}  // namespace gaugebench
