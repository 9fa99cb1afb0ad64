#pragma once

// What nearly every procedure needs.

#include "qarn1/Qarn1.h"
#include "qarn1/frame/Scope.h"
#include "qarn1/frame/UpdateForm.h"
#include "suite/dictionary/Globals.h"
